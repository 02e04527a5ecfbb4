/*
 * Runs HTTP requests and bare connection probes through libcurl's multi interface, without a
 * thread of its own here. A transfer sets up its easy handle and joins the shared multi handle in
 * its constructor; from then on `Transfers::advance` drives it, and libcurl calls `receive` from
 * there as the body comes in. When libcurl reports the end, `finish` fills in the rest of the
 * response and sets the done flag. Transfers must outlive each Transfer, whose destructor still
 * uses the multi handle.
 */
#include "platform/net/transfer.hpp"

#include <algorithm>

namespace jumblix {
namespace {

constexpr const char* allowedProtocols = "http,https";
constexpr long maxRedirects = 8;
/// A transfer is served a few times a frame at most, so each read should take all that has come.
constexpr long bufferBytes = 256L << 10;
/// Of serving what can be served at once: connecting, sending, and reading what has come. A frame
/// spends no more on them.
constexpr int mostRounds = 4;

// The static runs libcurl's global set-up once, before the first handle is made here, however many
// are made later.
CURLM* makeMulti() {
  [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
  return curl_multi_init();
}

bool isLoopback(std::string_view address) {
  return address.starts_with("http://127.0.0.1:") || address.starts_with("http://localhost:");
}

std::string addressOf(const Endpoint& endpoint) {
  const bool isIPv6 = endpoint.host.find(':') != std::string::npos;
  const std::string host = isIPv6 ? '[' + endpoint.host + ']' : endpoint.host;
  return "http://" + host + ':' + std::to_string(endpoint.port);
}

}  // namespace

Transfers::Transfers() : multi_(makeMulti()) {}

Transfers::~Transfers() {
  curl_multi_cleanup(multi_);
}

void Transfers::advance(Millis patience) {
  if (patience > 0ms)
    curl_multi_poll(multi_, nullptr, 0, static_cast<int>(patience / 1ms), nullptr);
  for (int round = 0; round < mostRounds; ++round) {
    int running = 0;
    curl_multi_perform(multi_, &running);
    int count = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
      Transfer* transfer = nullptr;
      // The handle carries its Transfer, stored by `begin`, which is how a message finds its way
      // back to the object.
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      if (message->msg == CURLMSG_DONE) transfer->finish(message->data.result);
    }
    int ready = 0;
    // Another round is worth it only if something still runs and a socket is ready now; this poll
    // does not wait.
    if (running == 0 || curl_multi_poll(multi_, nullptr, 0, 0, &ready) != CURLM_OK || ready == 0) {
      return;
    }
  }
}

Transfer::Transfer(Transfers& all, const Request& request)
    : multi_(all.multi_), maxBytes_(request.maxBytes) {
  curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, maxRedirects);
  curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, allowedProtocols);
  curl_easy_setopt(easy_, CURLOPT_BUFFERSIZE, bufferBytes);
  curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::receive);
  curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
  if (isLoopback(request.address)) curl_easy_setopt(easy_, CURLOPT_PROXY, "");
  begin(request.address, request.timeout);
}

Transfer::Transfer(Transfers& all, const Endpoint& endpoint, Millis timeout) : multi_(all.multi_) {
  curl_easy_setopt(easy_, CURLOPT_CONNECT_ONLY, 1L);
  curl_easy_setopt(easy_, CURLOPT_PROXY, "");
  begin(addressOf(endpoint), timeout);
}

// The handle has to leave the multi handle before it is cleaned up.
Transfer::~Transfer() {
  curl_multi_remove_handle(multi_, easy_);
  curl_easy_cleanup(easy_);
}

void Transfer::begin(const std::string& address, Millis timeout) {
  curl_easy_setopt(easy_, CURLOPT_URL, address.c_str());
  curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, allowedProtocols);
  // To libcurl a timeout of 0 means none at all, so anything under a millisecond becomes 1.
  curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(timeout / 1ms)));
  curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
  // Or breaking off would wait for a name look-up that hangs.
  curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
  // If the handle cannot be added, no message will ever come for it, so it counts as done at once,
  // with a response that still says failed.
  done_ = curl_multi_add_handle(multi_, easy_) != CURLM_OK;
}

std::size_t Transfer::receive(char* bytes, std::size_t /*size*/, std::size_t count,
                              void* transfer) {
  auto& self = *static_cast<Transfer*>(transfer);
  // Checked before appending, so the body never exceeds the limit: with 90 of 100 bytes held, 10
  // more fit and 11 do not. The error makes libcurl end the transfer, which then finishes as
  // failed.
  if (self.response_.body.size() + count > self.maxBytes_) return CURL_WRITEFUNC_ERROR;
  self.response_.body.append(bytes, count);
  return count;
}

void Transfer::finish(CURLcode result) {
  long status = 0;
  curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
  response_.status = static_cast<int>(status);
  // libcurl owns this string and the content type below, and they go with the handle, hence the
  // copies.
  const char* address = nullptr;
  if (curl_easy_getinfo(easy_, CURLINFO_EFFECTIVE_URL, &address) == CURLE_OK && address) {
    response_.address = address;
  }
  const char* type = nullptr;
  if (curl_easy_getinfo(easy_, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type) {
    response_.type = type;
  }
  // Failure is about the transfer, not the status: a 404 that arrives whole has not failed and
  // keeps its body.
  response_.failed = result != CURLE_OK;
  if (response_.failed) response_.body.clear();
  done_ = true;
}

}  // namespace jumblix
