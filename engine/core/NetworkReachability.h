// Whether the device can reach the internet, and how, as the phone's side reports it. The
// desktop always answers the local-area network; tests set it to see code that waits for one.
#pragma once

namespace engine {

enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork,
};

}  // namespace engine
