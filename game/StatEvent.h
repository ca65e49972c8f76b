// The analytics events the game reports (levels, props, ads, looks), each named by its own id.
// Triggering hands the event to the sink the client host's analytics module plugs in at
// start-up; before that, events are dropped. The table sits with the game core because the
// core (level flow, props) triggers most of them.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

// Every event, by its id.
#define TRISTACK_STAT_EVENTS(X) \
  X(NewPlayerGuide)             \
  X(Unlock_Wallpaper)           \
  X(Change_Wallpaper)           \
  X(Unlock_SquareTheme)         \
  X(Change_SquareTheme)         \
  X(Level_Start)                \
  X(Level_Success)              \
  X(Level_Failed)               \
  X(Use_Back_Rune)              \
  X(Use_Seek_Rune)              \
  X(Use_Transform_Rune)         \
  X(Level_Start_1)              \
  X(Level_Start_5)              \
  X(Level_Start_10)             \
  X(Level_Start_20)             \
  X(Level_Start_50)             \
  X(Buy_Game_Grid)              \
  X(Buy_Back_Rune)              \
  X(Buy_Seek_Rune)              \
  X(Buy_Transform_Rune)         \
  X(Ad_DailyAwardGet)           \
  X(Ad_LuckySpin)               \
  X(Ad_GetCoin)                 \
  X(Ad_Revival)                 \
  X(Ad_Wallpaper)               \
  X(Ad_SquareTheme)             \
  X(Ad_GetRune)                 \
  X(Ad_SavingPig)               \
  X(Ad_GameGrid)                \
  X(Ad_Is_Play)                 \
  X(Ad_Is_Level_Play)           \
  X(Ad_Is_Resume_Play)

namespace GameClient {

class StatEvent {
 public:
  using Params = QPlugin::Data::Json::JObjectPtr;
  using Sink = std::function<void(const std::string& id, const Params& param)>;

  explicit StatEvent(std::string id) : _id(std::move(id)) {}
  const std::string& id() const { return _id; }
  void Trigger(const Params& param = nullptr) const;

  static void SetSink(Sink sink);
  // {"LV<level>": 1}, the parameter most events carry.
  static Params Level(int level);
  // {key: value}
  static Params One(std::string_view key, int value);
  static Params One(std::string_view key, std::string_view value);

#define TRISTACK_STAT_EVENT_DECLARE(name) static const StatEvent name;
  TRISTACK_STAT_EVENTS(TRISTACK_STAT_EVENT_DECLARE)
#undef TRISTACK_STAT_EVENT_DECLARE

 private:
  std::string _id;
};

#define TRISTACK_STAT_EVENT_DEFINE(name) inline const StatEvent StatEvent::name{#name};
TRISTACK_STAT_EVENTS(TRISTACK_STAT_EVENT_DEFINE)
#undef TRISTACK_STAT_EVENT_DEFINE

}  // namespace GameClient
