// The buttons the back, menu and home keys click, and the shield that restricts the back key
// to the top root. Each joins the manager's list of its kind while enabled (the last enabled
// is the one that acts).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace QPlugin::Focus {

class FocusRoot;

class FocusCancelItem : public engine::Component {
 public:
  engine::Ref<FocusRoot> Root;

  void OnDisable() override;
  // A click on its object, while clicks are enabled.
  virtual void OnBackUp();
  void OnEnable() override;
  virtual void OnBackDown() {}

 protected:
  virtual void FindRoot();

 private:
  engine::Task LookUpRoot();
};

class FocusShieldCancelItem : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

class FocusMenuItem : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  // A click on its object whatever ClickEnable says.
  virtual void OnMenu();
};

class FocusHomeItem : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  virtual void OnHome();
};

}  // namespace QPlugin::Focus
