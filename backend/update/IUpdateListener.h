// What the hot update reports, step by step (the main menu listens).
#pragma once

#include <string>

namespace QPlugin::Update {

// An implementing class has to define every callback below, even for steps it has no use for; with
// one left out it stays abstract and can't be instantiated.
class IUpdateListener {
 public:
  // Virtual so that deleting a listener through this interface also runs the implementing class's
  // destructor.
  virtual ~IUpdateListener() = default;
  virtual void OnPassUpdate() = 0;
  virtual void OnFindMainUpdate(const std::string& info) = 0;
  virtual void OnFindPatchUpdate(const std::string& info, float size) = 0;
  virtual void OnPatchDownloadProgress(const std::string& patchName, float currentProgress,
                                       int currentPatch, int totalPatch) = 0;
  virtual void OnPatchDownloadFail(const std::string& error) = 0;
  virtual void OnPatchDownloadFinish() = 0;
  virtual void OnVerifyStart() = 0;
  virtual void OnVerifyFail() = 0;
  virtual void OnVerifySuccess() = 0;
  virtual void OnError(const std::string& error) = 0;
};

}  // namespace QPlugin::Update
