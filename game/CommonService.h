// The player's wallet and progress record: current level, stars per level, item amounts, the
// piggy-bank money and videos, the gift and help flags. Saved as one JSON text under
// "CommonInfo" of the enciphered settings ("GuideDone" apart). The item dialogs and labels
// around it belong to the screens; this is the service they share.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "game/ItemType.h"

namespace engine {
class Random;
}

namespace UI {

class LeveInfo {
 public:
  LeveInfo(int level, int star) : Level(level), StarCount(star) {}
  const int Level;
  int StarCount;
  // The increase of the level's stars (0 when it already had `star` or more).
  int SetStar(int star);
  // Against the registry's wallet: reached (Level ≤ the player's level) / the one to play.
  bool IsUnlock() const;
  bool IsCurrent() const;
};

class CommonService {
 public:
  // One payout, one write of the settings file. While a payout is open SaveNow() and
  // WriteFile() only put the values into the store; closing the outermost one writes the file
  // once. So everything a payout changes (the coins and the signed mark, the coins and the
  // emptied bank, the coins taken and the prop given, the prize and the spin count) reaches the
  // file together: a process killed at any moment finds all of it or none of it.
  class Payout {
   public:
    explicit Payout(CommonService& service) : service_(service) { ++service_.payouts_; }
    ~Payout() {
      if (--service_.payouts_ == 0) service_.WriteFile();
    }
    Payout(const Payout&) = delete;
    Payout& operator=(const Payout&) = delete;

   private:
    CommonService& service_;
  };

  // `totalLevel`: the level count of the levels service.
  void Load(int totalLevel);
  void Save() const;
  // Save() and the settings file written at once. Every change of progress (level, stars,
  // amounts, piggy-bank money, videos) calls it.
  void SaveNow() const;
  // Writes the settings file now, or when the open payout closes.
  void WriteFile() const;

  int GetItemAmount(ItemType type) const;
  void ChangeItemAmount(ItemType type, int amount);
  void ConsumeItem(ItemType type, int amount, const std::function<void(bool)>& onDone);
  int AddItemChange(ItemType type, std::function<void()> callback);
  void RemoveItemChange(ItemType type, int id);
  // Records a won level; throws std::out_of_range (nothing changed) outside 1..N.
  void SetLevel(int level, int star);
  // The piggy-bank chance of one elimination: true when money was added.
  bool SetMoney();
  bool SetMoney(engine::Random& random);
  void SetWatchNum() {
    ++WatchNum;
    SaveNow();
  }
  void SetGuideState();
  // Takes the coins of a purchase (the caller checked they are held); the coin labels follow.
  void BuyProps(int coins) { ChangeItemAmount(ItemType::Coin, -coins); }
  const std::vector<LeveInfo>& LeveInfos() const { return levels_; }

  int Level() const { return level_; }
  int TotalStar() const { return totalStar_; }
  bool GuideDone() const { return guideDone_; }
  bool GiftBox = false;
  int Money = 0;
  int WatchNum = 0;

  static constexpr ItemType kTypes[] = {ItemType::None, ItemType::Coin, ItemType::Tips,
                                        ItemType::Refresh, ItemType::Revoke};
  static const char* TypeName(ItemType type);

 private:
  int level_ = 1;
  int totalStar_ = 0;
  bool guideDone_ = false;
  std::vector<LeveInfo> levels_;
  std::map<ItemType, int> amounts_;
  std::map<ItemType, std::map<int, std::function<void()>>> changes_;
  int nextListener_ = 1;
  int payouts_ = 0;  // open Payout scopes
};

}  // namespace UI
