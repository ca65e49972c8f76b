// The account dialog "UI/Corvel": one page with five panels (login, registration, find
// password, identity binding, about) that checks the player's input in a fixed order and
// calls the account client. The caller's login callback hears exactly once: the login
// result when the dialog closes itself, null when it closes any other way (the back key, a
// page change above it).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/json/JObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/UIBehaviour.h"

namespace UI {

enum class CorvelUIType : int {
  UserAgreement = 0,
  Login = 1,
  Register = 2,
  FindPassword = 3,
  BindCard = 4,
  About = 5
};

class CorvelUI : public QUI::UIBehaviour {
 public:
  using JObjectPtr = QPlugin::Data::Json::JObjectPtr;
  using LoginCallback = std::function<void(JObjectPtr)>;
  using ShownCallback = std::function<void(CorvelUI*)>;

  static constexpr const char* ITEM_NAME = "UI/Corvel";
  static constexpr const char* kQRCodeTexture = "QRCode/Corvel";

  // Sets the account client's application id and overlays the page with the four values.
  static void Show(const std::string& appID, LoginCallback onLogin, CorvelUIType type,
                   ShownCallback onCallBack);

  void OnUIShowArgs(std::string appID, LoginCallback onLogin, CorvelUIType type,
                    ShownCallback onCallBack);
  void OnUIClose() override;
  void OnDestroy() override;

  // ---- buttons
  void DoLogin();
  void DoRegister();
  void DoQuickLogin();
  void DoBindCard();
  void DoFindPassword();
  void DoPrivacy();
  void DoTerms();
  void DoFeedBack();
  void DoClose();
  void ShowLogin();
  void ShowRegister();
  void ShowFindPassword();
  void HideFeedBackBtn();

  void ShowUI(CorvelUIType type);
  CorvelUIType Type() const { return uiType; }
  bool HoldsCallback() const { return static_cast<bool>(OnLogin); }

  LoginCallback OnLogin;

  engine::Ref<engine::Object> goLogin, goRegister, goFindPassword, goBindCard, goAbout;
  engine::Ref<engine::Object> goFindPasswordButton, goArgeementTip, goFeedBackBtn;
  engine::Ref<engine::ui::InputField> inpLoginUserName, inpLoginPassword;
  engine::Ref<engine::ui::InputField> inpRegisterUserName, inpRegisterPassword, inpRegisterCheck;
  engine::Ref<engine::ui::InputField> inpCardName, inpCardID;
  engine::Ref<engine::ui::RawImage> imgQRCode;
  engine::Ref<engine::ui::Text> txtTip, txtVersion, txtNotice;
  engine::Ref<engine::ui::Toggle> togLoginCheck, togRegiserCheck;
  std::vector<engine::Ref<engine::Object>> goCNs, goENs;

 private:
  void SetData();
  void ReqCallback(const JObjectPtr& data);
  void Hear(const JObjectPtr& result);
  static bool PlainChannel();

  std::string username, password;
  JObjectPtr loginData;
  CorvelUIType uiType = CorvelUIType::Login;
};

}  // namespace UI
