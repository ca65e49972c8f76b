// Shared constant keys: settings-store keys, native event names and share keys.
#pragma once

namespace GameClient::Defines {

inline constexpr const char* SettingUDID = "UDID";
inline constexpr const char* LogoutEvent = "User.Logout";
inline constexpr const char* IAPUpdateEvent = "IAP.Update";
inline constexpr const char* IAPResultEvent = "IAP.Result";
inline constexpr const char* ConfigUpdateEvent = "Config.Update";
inline constexpr const char* ShareAssetsImage = "AssetImage";
inline constexpr const char* ShareMarketUrl = "MarketURL";
inline constexpr const char* CommonInfo = "CommonInfo";
inline constexpr const char* Level = "Level";
inline constexpr const char* GuideDone = "GuideDone";
inline constexpr const char* GiftBox = "GiftBox";
inline constexpr const char* TodayInfo = "TodayInfo";
inline constexpr const char* TodayRefreshTime = "TodayRefreshTime";
inline constexpr const char* LastSignTime = "LastSignTime";
inline constexpr const char* SignedCount = "SignedCount";
inline constexpr const char* RemoveAdsTime = "RemoveAdsTime";
inline constexpr const char* SkinInfo = "SkinInfo";
inline constexpr const char* CurrentBgSkin = "CurrentBgSkin";
inline constexpr const char* CurrentPieceSkin = "CurrentPieceSkin";
inline constexpr const char* ThemeInfo = "ThemeInfo";
inline constexpr const char* CurrentBgTheme = "CurrentBgTheme";
inline constexpr const char* CurrentPieceTheme = "CurrentPieceTheme";
inline constexpr const char* Money = "Money";
inline constexpr const char* WatchNum = "WatchNum";
inline constexpr const char* Novice1 = "Novice1";
inline constexpr const char* Novice2 = "Novice2";
inline constexpr const char* Novice3 = "Novice3";
inline constexpr const char* Novice4 = "Novice4";

}  // namespace GameClient::Defines
