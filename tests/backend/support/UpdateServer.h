// Update routes on the loopback server: the check ("/api/update/check") answers from a queue
// of scripted replies (the last one repeats), and "/PatchDownload/<name>-<version>" serves
// the files a test puts there, each with its own reply shape (slow, 404, cut mid-body).
#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <string>

#include "tests/support/net/LoopbackServer.h"

namespace backend::testing {

class UpdateServer {
 public:
  UpdateServer() {
    server.Route("/api/update/check", [this](const SeenRequest&) {
      std::lock_guard<std::mutex> lock(mutex_);
      if (!checks_.empty()) {
        last_ = checks_.front();
        checks_.pop_front();
      }
      return last_;
    });
    server.RoutePrefix("/PatchDownload/", [this](const SeenRequest& req) {
      std::lock_guard<std::mutex> lock(mutex_);
      auto it = files_.find(req.path.substr(std::string("/PatchDownload/").size()));
      return it == files_.end() ? Reply::NotFound() : it->second;
    });
  }

  void QueueCheck(const std::string& replyJson) { QueueCheck(Reply::Text(replyJson)); }
  void QueueCheck(Reply reply) {
    std::lock_guard<std::mutex> lock(mutex_);
    checks_.push_back(std::move(reply));
  }
  // Serves `body` at "/PatchDownload/<name>-<version>"; `shape` sets delays and drops.
  void Serve(const std::string& name, int version, std::string body, Reply shape = {}) {
    shape.body = std::move(body);
    std::lock_guard<std::mutex> lock(mutex_);
    files_[name + "-" + std::to_string(version)] = std::move(shape);
  }
  void Remove(const std::string& name, int version) {
    std::lock_guard<std::mutex> lock(mutex_);
    files_.erase(name + "-" + std::to_string(version));
  }

  std::string CheckURL() const { return server.Origin() + "/api/update/check"; }
  std::string PatchURLFormat() const { return server.Origin() + "/PatchDownload/{0}-{1}"; }
  std::vector<SeenRequest> Checks() const {
    std::vector<SeenRequest> out;
    for (auto& r : server.Requests())
      if (r.path == "/api/update/check") out.push_back(r);
    return out;
  }

  LoopbackServer server;

 private:
  std::mutex mutex_;
  std::deque<Reply> checks_;
  Reply last_ = Reply::Text(R"({"P":{"Type":0}})");
  std::map<std::string, Reply> files_;
};

}  // namespace backend::testing
