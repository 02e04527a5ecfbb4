#pragma once

#include <curl/curl.h>

#include "platform/net/network.hpp"

namespace jumblix {

/// All transfers that are under way. They move on only inside `advance`.
class Transfers {
public:
  Transfers();
  ~Transfers();
  Transfers(const Transfers&) = delete;
  Transfers& operator=(const Transfers&) = delete;

  /// Does what can be done, after waiting at most `patience` for there to be something, and again
  /// while more can be done at once, a few times at most.
  void advance(Millis patience);

private:
  friend class Transfer;
  CURLM* multi_;
};

/// One request or probe, from its start. Destroying it breaks it off.
class Transfer {
public:
  Transfer(Transfers& all, const Request& request);
  /// Only connects.
  Transfer(Transfers& all, const Endpoint& endpoint, Millis timeout);
  ~Transfer();
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  bool done() const { return done_; }
  Response takeResponse() { return std::move(response_); }

private:
  friend class Transfers;

  static std::size_t receive(char* bytes, std::size_t size, std::size_t count, void* transfer);
  void begin(const std::string& address, Millis timeout);
  void finish(CURLcode result);

  CURLM* multi_;
  CURL* easy_ = curl_easy_init();
  std::size_t maxBytes_ = 0;
  Response response_;
  bool done_ = false;
};

}  // namespace jumblix
