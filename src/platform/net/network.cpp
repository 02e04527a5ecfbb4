#include "platform/net/network.hpp"

#include <algorithm>

#include "platform/core/journal.hpp"
#include "platform/device/device.hpp"
#include "platform/net/transfer.hpp"

namespace jumblix {
namespace {

/// A build may leave the network out, for a machine or a distribution that wants none.
constexpr bool mayConnect = JUMBLIX_NETWORK;
constexpr Millis reachabilityTimeout = 5s;
constexpr Millis longestNap = 100ms;
/// A list of pictures asks for hundreds at once. Held whole, they would take a gigabyte.
constexpr std::size_t mostUnderWay = 6;
/// Of all answers that may be coming or waiting to be decoded. A larger one goes alone.
constexpr std::size_t mostBytesUnderWay = std::size_t{48} << 20;

}  // namespace

bool Network::Pending::underWay() const {
  return transfer && !transfer->done();
}

bool Network::connects() {
  return mayConnect;
}

Network::Network(const Platform& platform) : platform_(platform) {}

Network::~Network() = default;

Task Network::get(const Request& request, const Callback<void(const Response&)>& onAnswer) {
  return queue(request, onAnswer.owner(), onAnswer);
}

Task Network::download(const Request& request, Folder folder, std::string path,
                       const Callback<void(const Response&)>& onAnswer) {
  // What came is an answer even where no copy of it can be kept.
  auto store = [this, folder, path = std::move(path), onAnswer](Response response) {
    response.kept = response.ok() && platform_.files.write(folder, path, response.body);
    onAnswer(response);
  };
  return queue(request, onAnswer.owner(), std::move(store));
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
  startWaiting();
  if (std::ranges::any_of(pending_, &Pending::underWay)) transfers().advance(0ms);
  while (wait && std::ranges::any_of(pending_, &Pending::underWay)) transfers().advance(longestNap);

  // Set aside first, because an answer may make a new request.
  std::vector<Pending> answered;
  for (Pending& pending : std::exchange(pending_, {})) {
    const bool later = pending.waiting || pending.underWay();
    (later ? pending_ : answered).push_back(std::move(pending));
  }
  for (Pending& pending : answered) {
    if (!pending.task.pending()) continue;
    pending.task.cancel();
    pending.answer(pending.transfer ? pending.transfer->takeResponse() : Response{});
  }
}

Task Network::add(std::unique_ptr<Transfer> transfer, const Owner& owner,
                  std::function<void(Response)> answer) {
  pending_.push_back(
      {.task = Task(owner), .transfer = std::move(transfer), .answer = std::move(answer)});
  return pending_.back().task;
}

// Started at once where there is room, rather than at the next frame: its answer may then come with
// it.
Task Network::queue(const Request& request, const Owner& owner,
                    std::function<void(Response)> answer) {
  pending_.push_back({.task = Task(owner), .waiting = request, .answer = std::move(answer)});
  Task task = pending_.back().task;
  startWaiting();
  if (pending_.back().underWay()) transfers().advance(0ms);
  return task;
}

std::unique_ptr<Transfer> Network::fetch(const Request& request) {
  platform_.journal.record(Journal::Type::request, request.address);
  if (!mayConnect || platform_.device.profile().offline || !isWebAddress(request.address)) {
    return nullptr;
  }
  return std::make_unique<Transfer>(transfers(), request);
}

// In the order in which they were asked for, so that none waits for ever behind smaller ones.
void Network::startWaiting() {
  std::size_t count = 0;
  std::size_t bytes = 0;
  for (const Pending& pending : pending_) {
    count += pending.reserved > 0 ? 1 : 0;
    bytes += pending.reserved;
  }
  for (Pending& pending : pending_) {
    if (!pending.waiting || !pending.task.pending()) continue;
    const std::size_t asked = std::max<std::size_t>(pending.waiting->maxBytes, 1);
    if (count == mostUnderWay || (count > 0 && bytes + asked > mostBytesUnderWay)) return;
    pending.transfer = fetch(*pending.waiting);
    pending.waiting.reset();
    if (!pending.transfer) continue;
    pending.reserved = asked;
    ++count;
    bytes += asked;
  }
}

std::unique_ptr<Transfer> Network::probe(const Endpoint& endpoint, Millis timeout) {
  const DeviceProfile& profile = platform_.device.profile();
  if (!mayConnect || profile.offline) return nullptr;
  return std::make_unique<Transfer>(transfers(), profile.probe.value_or(endpoint), timeout);
}

Transfers& Network::transfers() {
  if (!transfers_) transfers_ = std::make_unique<Transfers>();
  return *transfers_;
}

}  // namespace jumblix
