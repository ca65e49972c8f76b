// The number-pair puzzle's board, the single instance of its scene: numbered cells on stacked
// floors, dealt in pairs that are equal or add up to 10. The player picks two free cells; a
// matching pair is joined by a line and removed (2 s more on the 60 s clock, at most 60), a
// mismatch drops back after 0.2 s. Clearing every cell wins; the clock running out, or fewer
// than two free cells left, loses. A hint removes a matching pair, a shuffle deals anew.
//
// Init(level) builds and starts a level; nothing in the game calls it (the developer scene
// and the tests do). Once the level is won or lost the board takes no more taps or props,
// and while a pair is being checked or cleared the props wait their turn (they answer false).
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Vector3.h"
#include "foundation/common/Singleton.h"
#include "minigame/NumberRules.h"

namespace Game {

class Floor;
class NCell;
class NCellLine;

class Board : public Singleton<Board> {
 public:
  using TimeListener = std::function<void(float)>;
  enum class Phase { Idle, Building, Showing, Playing, Won, Lost };

  static constexpr int Max_RC = 9;
  static constexpr int FullTime = 60;
  static constexpr int OneAddTime = 2;
  // Deals tried at the start before the level is played as it lies.
  static constexpr int kMaxFirstDeals = 100;

  std::vector<engine::Ref<Floor>> Floors;
  engine::Ref<NCellLine> nCellLine;
  int level = 0;
  int levelTotalCells = 0;
  int removeCellCount = 0;
  int maxNum = 0;
  float samePercent = 0;
  float timer = 0;
  int bottomFloor = 999;
  int nextNum = -1;
  std::vector<int> boardNums;
  bool notClick = true;
  std::vector<engine::Ref<NCell>> selectedCells;
  std::vector<engine::Ref<NCell>> canSelectCells;

  // OnGameTimeChanged: raised with timer ÷ 60 on every change of the clock. Subscribing and
  // unsubscribing swap the listener list atomically, from any thread.
  static int AddTimeListener(TimeListener listener);
  static void RemoveTimeListener(int id);

  // Builds and starts the level; false (logged) when its data is missing or cannot be built.
  bool Init(int level);
  // Builds the cells from the grids and starts the floor show; false (logged) when the cells
  // can't be made.
  bool InitGameBoard(const std::vector<NumberRules::Grid>& floorsData);
  bool UsePropTips();
  bool UsePropRefresh();
  void AddACell(NCell* cell);
  void RemoveACell(NCell* cell);
  void AddToCanSelectCell(NCell* cell);
  // The first matching pair among the free cells; with addToSelectList it is selected.
  bool CheckTip(bool addToSelectList);
  // Deals the board's numbers anew over its cells; false ("board data isWrong") when the
  // number list and the cells disagree.
  bool RefreshBoard(bool tween);
  void ResetSelectCell();
  std::vector<NCell*> AllCells() const;

  Phase phase() const { return phase_; }
  // A pair is being checked or cleared.
  bool busy() const { return busy_; }

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Task FloorShow();
  engine::Task Clock();
  engine::Task DropBack();
  engine::Task ClearSequence();
  engine::Task ShuffleWait();
  void ClearSelectCell();
  void ShowLine(bool show);
  void End(Phase phase);
  void RaiseTime();
  void PruneCanSelect();

  Phase phase_ = Phase::Idle;
  bool busy_ = false;
  engine::TaskHandle clockTask_, showTask_, shuffleTask_;
  std::vector<engine::Vector3> homes_;  // the floors' places in the scene
  int skinListener_ = 0;

  struct Listener {
    int id;
    TimeListener fn;
  };
  using ListenerList = std::vector<Listener>;
  static inline std::atomic<std::shared_ptr<const ListenerList>> listeners_{};
  static inline std::atomic<int> nextListenerId_{1};
};

}  // namespace Game
