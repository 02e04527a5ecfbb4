#include "platform/net/network.hpp"

#include <algorithm>

#include "platform/core/journal.hpp"
#include "platform/device/device.hpp"
#include "platform/net/transfer.hpp"

namespace jumblix {
namespace {

constexpr Millis reachabilityTimeout = 5s;
constexpr Millis longestNap = 100ms;

}  // namespace

bool Network::Pending::underWay() const {
  return transfer && !transfer->done();
}

Network::Network(const Platform& platform) : platform_(platform) {}

Network::~Network() = default;

Task Network::get(const Request& request, const Callback<void(const Response&)>& onAnswer) {
  return add(fetch(request), onAnswer.owner(), onAnswer);
}

Task Network::download(const Request& request, Folder folder, std::string path,
                       const Callback<void(const Response&)>& onAnswer) {
  auto store = [this, folder, path = std::move(path), onAnswer](Response response) {
    if (response.ok()) response.failed = !platform_.files.write(folder, path, response.body);
    response.body.clear();
    onAnswer(response);
  };
  return add(fetch(request), onAnswer.owner(), std::move(store));
}

bool Network::canConnect(const Endpoint& endpoint, Millis timeout) {
  const std::unique_ptr<Transfer> attempt = probe(endpoint, timeout);
  if (!attempt) return false;
  while (!attempt->done()) transfers().advance(longestNap);
  return !attempt->takeResponse().failed;
}

Task Network::checkReachable(const Endpoint& endpoint, const Callback<void(bool)>& onAnswer) {
  return add(probe(endpoint, reachabilityTimeout), onAnswer.owner(),
             [onAnswer](const Response& response) { onAnswer(!response.failed); });
}

void Network::update(bool wait) {
  std::erase_if(pending_, [](const Pending& pending) { return !pending.task.pending(); });
  if (std::ranges::any_of(pending_, &Pending::underWay)) transfers().advance(0ms);
  while (wait && std::ranges::any_of(pending_, &Pending::underWay)) transfers().advance(longestNap);

  // Set aside first, because an answer may make a new request.
  std::vector<Pending> answered;
  for (Pending& pending : std::exchange(pending_, {})) {
    (pending.underWay() ? pending_ : answered).push_back(std::move(pending));
  }
  for (const Pending& pending : answered) {
    if (!pending.task.pending()) continue;
    pending.task.cancel();
    pending.answer(pending.transfer ? pending.transfer->takeResponse() : Response{});
  }
}

Task Network::add(std::unique_ptr<Transfer> transfer, const Owner& owner,
                  std::function<void(Response)> answer) {
  pending_.push_back({Task(owner), std::move(transfer), std::move(answer)});
  return pending_.back().task;
}

std::unique_ptr<Transfer> Network::fetch(const Request& request) {
  platform_.journal.record(Journal::Type::request, request.address);
  if (platform_.device.profile().offline || !isWebAddress(request.address)) return nullptr;
  return std::make_unique<Transfer>(transfers(), request);
}

std::unique_ptr<Transfer> Network::probe(const Endpoint& endpoint, Millis timeout) {
  const DeviceProfile& profile = platform_.device.profile();
  if (profile.offline) return nullptr;
  return std::make_unique<Transfer>(transfers(), profile.probe.value_or(endpoint), timeout);
}

Transfers& Network::transfers() {
  if (!transfers_) transfers_ = std::make_unique<Transfers>();
  return *transfers_;
}

}  // namespace jumblix
