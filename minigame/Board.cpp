/*
 * Runs a level from its data to a win or a loss. Init checks the data and deals numbers into
 * grids, InitGameBoard turns them into cells, and FloorShow slides the floors in, opens the board
 * to taps and starts Clock. Two selected cells lead to ClearSequence or DropBack, and
 * ClearSelectCell settles a cleared pair and decides whether the level is over. phase_, busy_ and
 * notClick gate the input between these coroutines. boardNums must hold one number for each living
 * cell, or RefreshBoard refuses to deal.
 */
#include "minigame/Board.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/line/LineRenderer.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "game/AudioPath.h"
#include "game/GameEvents.h"
#include "game/Services.h"
#include "minigame/Floor.h"
#include "minigame/NCell.h"
#include "minigame/NCellLine.h"
#include "screens/AudioManager.h"
#include "screens/GameBoard.h"
#include "screens/HelpDialog.h"
#include "screens/LoseDialog.h"
#include "screens/WinDialog.h"

ENGINE_COMPONENT(Game::Board, "Game.Board")
    .field("Floors", &Game::Board::Floors)
    .field("nCellLine", &Game::Board::nCellLine)
    .method("UsePropTips", &Game::Board::UsePropTips)
    .method("UsePropRefresh", &Game::Board::UsePropRefresh);

namespace Game {

// ============================================================================================
// OnGameTimeChanged
// ============================================================================================

int Board::AddTimeListener(TimeListener listener) {
  const int id = nextListenerId_.fetch_add(1);
  std::shared_ptr<const ListenerList> current = listeners_.load();
  // The published list is never changed in place: a copy gets the new listener and replaces it. If
  // another thread swapped first, the exchange fails and reloads current, so the copy is made
  // again and no registration is lost.
  for (;;) {
    auto next = std::make_shared<ListenerList>(current ? *current : ListenerList{});
    next->push_back({id, listener});
    if (listeners_.compare_exchange_weak(current, std::shared_ptr<const ListenerList>(next)))
      return id;
  }
}

void Board::RemoveTimeListener(int id) {
  std::shared_ptr<const ListenerList> current = listeners_.load();
  for (;;) {
    if (!current) return;
    auto next = std::make_shared<ListenerList>(*current);
    std::erase_if(*next, [id](const Listener& l) { return l.id == id; });
    if (listeners_.compare_exchange_weak(current, std::shared_ptr<const ListenerList>(next)))
      return;
  }
}

void Board::RaiseTime() {
  // The loop walks a snapshot, so a listener may add or remove listeners while it is called; the
  // change shows from the next raise on. timer is a float, so 30 s left gives 0.5.
  const std::shared_ptr<const ListenerList> list = listeners_.load();
  if (!list) return;
  for (const Listener& l : *list) l.fn(timer / FullTime);
}

// ============================================================================================
// Life
// ============================================================================================

void Board::Awake() {
  Singleton<Board>::Awake();
  // The handler keeps a Ref and not a bare pointer, so it can tell when the board is gone.
  engine::Ref<Board> self(this);
  skinListener_ = UI::EventManager::SkinChange.Register([self](const auto&, const auto&) {
    if (Board* board = self.Get())
      for (NCell* cell : board->AllCells()) cell->SetSkin();
  });
}

void Board::OnDestroy() {
  if (skinListener_) UI::EventManager::SkinChange.Remove(skinListener_);
  skinListener_ = 0;
  Singleton<Board>::OnDestroy();
}

// Ends the level. A pair already being cleared or dropped is not stopped here; its coroutine
// finishes later and reads phase_ to see that taps must stay closed.
void Board::End(Phase phase) {
  phase_ = phase;
  notClick = true;
  StopTask(clockTask_);
  StopTask(shuffleTask_);
  clockTask_ = shuffleTask_ = {};
}

// ============================================================================================
// Building
// ============================================================================================

bool Board::Init(int lv) {
  // Also ends a ClearSequence or DropBack left from the previous level; no handle is kept for
  // those two, and they would act on the new level's selection.
  StopAllTasks();
  clockTask_ = showTask_ = shuffleTask_ = {};
  level = lv;
  phase_ = Phase::Idle;
  busy_ = false;
  notClick = true;
  removeCellCount = 0;
  // A start value for the std::min below, which lowers it to the smallest floor index the level
  // uses.
  bottomFloor = 999;
  nextNum = -1;
  timer = FullTime;
  boardNums.clear();
  selectedCells.clear();
  canSelectCells.clear();
  // The line is drawn by a renderer of the world, outside the board's canvas: another root
  // of the scene, found rather than linked.
  if (!nCellLine) nCellLine = world().FindObjectOfType<NCellLine>();
  ShowLine(false);
  // The homes are recorded once, before any slide. A later Init may come while floors are still
  // moving, so their current positions can't be trusted then.
  if (homes_.size() != Floors.size()) {
    homes_.clear();
    for (auto& ref : Floors)
      homes_.push_back(ref ? ref->object().localPosition() : engine::Vector3{});
  }
  for (size_t i = 0; i < Floors.size(); ++i)
    if (Floor* f = Floors[i].Get()) {
      // The slide is stopped before the floor is put back, or a running tween would carry on
      // moving it.
      engine::tweens::KillTweens(&f->object());
      f->object().SetLocalPosition(homes_[i]);
    }

  const std::string what = "[Board] level " + std::to_string(lv);
  const LevelData* data = nullptr;
  // A failure from here on returns with phase_ Idle and notClick set, so neither taps nor props
  // are accepted.
  try {
    data = &UI::Services::Levels().GetLevelData(lv);
  } catch (const std::exception& e) {
    engine::LogError(what + " cannot be built: " + e.what());
    return false;
  }
  const UI::LevelsService& levels = UI::Services::Levels();
  const std::string why = NumberRules::CheckLevel(*data, levels, static_cast<int>(Floors.size()));
  if (!why.empty()) {
    engine::LogError(what + " cannot be built: " + why);
    return false;
  }
  levelTotalCells = data->CellCount;
  maxNum = data->MaxNum;
  samePercent = static_cast<float>(data->SamePercent);

  std::vector<NumberRules::Grid> grids = NumberRules::EmptyGrids(static_cast<int>(Floors.size()));
  NumberRules::Dealer dealer(maxNum, data->SamePercent, world().random());
  for (int key : data->LevelFloors) {
    const FloorData* blocks = levels.GetFloorBlocks(key);
    // Floors count from 1 in the data and from 0 here: Floor 1 fills grids[0].
    const int g = blocks->Floor - 1;
    bottomFloor = std::min(bottomFloor, g);
    NumberRules::FillGrid(grids[static_cast<size_t>(g)], *blocks, dealer, boardNums);
  }
  nextNum = dealer.owed();
  // Has to wait for the loop, as bottomFloor is final only after every block has been seen.
  NumberRules::Fall(grids, bottomFloor);
  phase_ = Phase::Building;
  return InitGameBoard(grids);
}

bool Board::InitGameBoard(const std::vector<NumberRules::Grid>& floorsData) {
  int largest = 0;
  const int count = std::min(static_cast<int>(floorsData.size()), static_cast<int>(Floors.size()));
  for (int index = count - 1; index >= 0; --index) {
    Floor* f = Floors[static_cast<size_t>(index)].Get();
    if (!f) continue;
    if (!f->InitFloor(floorsData[static_cast<size_t>(index)])) {
      engine::LogError("[Board] level " + std::to_string(level) + ": its cells cannot be made");
      phase_ = Phase::Idle;
      return false;
    }
    // Floors stay hidden until FloorShow brings them in one by one.
    f->object().SetActive(false);
    largest = std::max({largest, f->NCellMaxColumn(), f->NCellMaxRow()});
  }
  // Smaller layouts are drawn larger. largest is a zero-based index, so a widest row of 9 cells
  // gives 8 and scale 1.05, and one of 6 cells gives 5 and scale 1.2.
  const float scale = 1 + 0.05f * static_cast<float>(Max_RC - largest);
  object().SetLocalScale({scale, scale, scale});
  // The cover pass fills canSelectCells with the free cells. It runs after all floors are built,
  // because a cell's cover depends on the cells of other floors; false leaves the cells dark until
  // the show is over.
  canSelectCells.clear();
  for (auto& ref : Floors)
    if (Floor* f = ref.Get()) f->RefreshCoverView(false);
  // The level's data should allow a pair; should it not, the level is played as it lies
  // after a bounded number of deals rather than dealing for ever.
  bool paired = false;
  // Each try deals the same numbers over the same cells, so only the values on the free cells
  // change. A refused deal would be refused again, hence the break.
  for (int tries = 0; tries < kMaxFirstDeals && !paired; ++tries) {
    if (!RefreshBoard(false)) break;
    paired = CheckTip(false);
  }
  if (!paired)
    engine::LogWarning("[Board] level " + std::to_string(level) +
                       ": no pair among the free cells after " + std::to_string(kMaxFirstDeals) +
                       " deals");
  phase_ = Phase::Showing;
  showTask_ = StartTask(FloorShow());
  return true;
}

// Odd floors in the count slide along x and even ones along y, each axis switching sides: the
// first comes from x = -1000, the second from y = 1000, the third from x = 1000, the fourth from y
// = -1000. Empty floors stay hidden and don't count.
engine::Task Board::FloorShow() {
  int count = 0;
  float dx = 1, dy = 1;
  for (size_t i = 0; i < Floors.size(); ++i) {
    Floor* f = Floors[i].Get();
    if (!f || f->CheckFloorClear()) continue;
    ++count;
    f->object().SetActive(true);
    engine::Vector3 home = homes_[i];
    engine::Vector3 from = home;
    if (count % 2 == 1) {
      from.x = dx * -1000;
      f->object().SetLocalPosition(from);
      engine::tweens::LocalMoveX(&f->object(), home.x, 0.3f);
      dx = -dx;
    } else {
      from.y = dy * 1000;
      f->object().SetLocalPosition(from);
      engine::tweens::LocalMoveY(&f->object(), home.y, 0.3f);
      dy = -dy;
    }
    co_await engine::WaitSeconds(0.2);
  }
  co_await engine::WaitSeconds(0.2);
  for (auto& ref : Floors)
    if (Floor* f = ref.Get()) f->LightCanClickNCell();
  // Taps open only now, with every floor in place and its free cells lit.
  notClick = false;
  phase_ = Phase::Playing;
  if (!UI::Services::Common().GuideDone()) UI::HelpDialog::Show();
  clockTask_ = StartTask(Clock());
}

engine::Task Board::Clock() {
  timer = FullTime;
  for (;;) {
    // The test comes one wait after the tick that used up the time, so a pair cleared within those
    // 0.2 s can still add its bonus and keep the level going.
    if (!(timer > 0)) {
      End(Phase::Lost);
      UI::LoseDialog::Show();
      co_return;
    }
    timer -= 0.2f;
    RaiseTime();
    co_await engine::WaitSeconds(0.2);
  }
}

// ============================================================================================
// Selecting and clearing
// ============================================================================================

void Board::ShowLine(bool show) {
  NCellLine* line = nCellLine.Get();
  if (engine::LineRenderer* drawer = line ? line->lineRender.Get() : nullptr)
    drawer->object().SetActive(show);
}

std::vector<NCell*> Board::AllCells() const {
  std::vector<NCell*> out;
  for (const auto& ref : Floors)
    if (const Floor* f = ref.Get())
      for (NCell* cell : f->GetFloorNCells()) out.push_back(cell);
  return out;
}

void Board::PruneCanSelect() {
  std::erase_if(canSelectCells, [](const engine::Ref<NCell>& r) { return !r.Get(); });
}

void Board::AddToCanSelectCell(NCell* cell) {
  // CheckOverLay reports a free cell again on each refresh. A duplicate would let CheckTip match a
  // cell with itself and would inflate the count used for the loss test.
  for (const auto& r : canSelectCells)
    if (r.Get() == cell) return;
  canSelectCells.emplace_back(cell);
}

void Board::AddACell(NCell* cell) {
  selectedCells.emplace_back(cell);
  if (selectedCells.size() != 2) return;
  // With two cells selected, taps and props are closed until the coroutine ends, so the selection
  // can't grow or change under it.
  notClick = true;
  busy_ = true;
  NCell* a = selectedCells[0].Get();
  NCell* b = selectedCells[1].Get();
  if (a && b && NumberRules::Match(a->Number(), b->Number()))
    StartTask(ClearSequence());
  else
    StartTask(DropBack());
}

void Board::RemoveACell(NCell* cell) {
  std::erase_if(selectedCells,
                [cell](const engine::Ref<NCell>& r) { return !r.Get() || r.Get() == cell; });
}

void Board::ResetSelectCell() {
  // Taps reopen only while playing; a DropBack that ends after the clock ran out leaves them
  // closed.
  notClick = phase_ != Phase::Playing;
  for (auto& ref : selectedCells)
    if (NCell* cell = ref.Get()) cell->AutoDown();
  selectedCells.clear();
}

engine::Task Board::DropBack() {
  co_await engine::WaitSeconds(0.2);
  busy_ = false;
  ResetSelectCell();
}

engine::Task Board::ClearSequence() {
  // The selection is checked again, since the Refs may have emptied; without both cells the board
  // goes back to accepting input.
  NCell* a = selectedCells.size() == 2 ? selectedCells[0].Get() : nullptr;
  NCell* b = selectedCells.size() == 2 ? selectedCells[1].Get() : nullptr;
  if (!a || !b) {
    busy_ = false;
    ResetSelectCell();
    co_return;
  }
  if (NCellLine* line = nCellLine.Get()) {
    const engine::Vector3 up{0, 0.2f, 0};
    line->DrawLine(a->object().position() + up, b->object().position() + up);
  }
  co_await engine::WaitEndOfFrame();
  ShowLine(true);
  co_await engine::WaitSeconds(0.2);
  ShowLine(false);
  UI::AudioManager::PlaySfx(AudioPath::NCellClear);
  for (auto& ref : selectedCells)
    if (NCell* cell = ref.Get()) cell->Disappear();
  // Matches the 0.3 s of the tweens in Disappear, so the cells are destroyed only after they have
  // faded.
  co_await engine::WaitSeconds(0.3);
  ClearSelectCell();
}

void Board::ClearSelectCell() {
  notClick = phase_ != Phase::Playing;
  for (auto& ref : selectedCells) {
    NCell* cell = ref.Get();
    if (!cell) continue;
    // Read before RemoveCell destroys the cell.
    const int number = cell->Number();
    // The cell leaves the list before RemoveCell, whose cover refresh adds the cells it uncovers
    // to this same list.
    std::erase_if(canSelectCells,
                  [cell](const engine::Ref<NCell>& r) { return !r.Get() || r.Get() == cell; });
    if (Floor* f = cell->floor.Get()) f->RemoveCell(cell);
    // Erases one occurrence only: clearing 4 and 6 from {4, 4, 6} leaves {4}. Taking out every
    // equal number would leave fewer numbers than cells and block later deals.
    if (auto it = std::find(boardNums.begin(), boardNums.end(), number); it != boardNums.end())
      boardNums.erase(it);
  }
  selectedCells.clear();
  busy_ = false;
  // The level ended while the pair was being cleared (the clock ran out): nothing more.
  if (phase_ != Phase::Playing) return;
  // The bonus can't pass the full time: 50 becomes 52, but 59 becomes 60.
  timer = std::min(timer + static_cast<float>(OneAddTime), static_cast<float>(FullTime));
  RaiseTime();
  UI::CommonService& common = UI::Services::Common();
  common.SetMoney();
  engine::LogInfo("[Board] piggy bank: " + std::to_string(common.Money));
  removeCellCount += 2;
  // The win is tested before the free cells are counted, because an emptied board also has fewer
  // than two of them and would pass for a loss.
  if (removeCellCount == levelTotalCells) {
    End(Phase::Won);
    UI::WinDialog::Show(UI::GameBoard::GetFinalStars());
    return;
  }
  PruneCanSelect();
  if (canSelectCells.size() < 2) {
    End(Phase::Lost);
    UI::LoseDialog::Show();
    return;
  }
  // Free cells without a match are no loss: the page draws attention to the shuffle instead.
  if (!CheckTip(false))
    if (UI::GameBoard* page = UI::GameBoard::Ins()) page->ShowOrHideRefreshIConTween(true);
}

bool Board::CheckTip(bool addToSelectList) {
  // The loops below use the pointers without a null check, so dead Refs must go first.
  PruneCanSelect();
  if (canSelectCells.size() < 2) return false;
  for (size_t i = 0; i < canSelectCells.size(); ++i)
    for (size_t j = i + 1; j < canSelectCells.size(); ++j) {
      NCell* a = canSelectCells[i].Get();
      NCell* b = canSelectCells[j].Get();
      if (!NumberRules::Match(a->Number(), b->Number())) continue;
      // ClearSequence needs exactly two selected cells, so the caller empties the selection before
      // asking for this.
      if (addToSelectList) {
        selectedCells.emplace_back(a);
        selectedCells.emplace_back(b);
      }
      return true;
    }
  return false;
}

bool Board::RefreshBoard(bool tween) {
  // Numbers are drawn from a copy without putting them back, so boardNums keeps its content: from
  // {3, 7, 5}, k = 1 gives 7 and leaves {3, 5}.
  std::vector<int> numbers = boardNums;
  std::vector<NCell*> cells = AllCells();
  if (numbers.size() != cells.size()) {
    engine::LogError("board data isWrong");
    return false;
  }
  // Stays set on success; the caller reopens taps, through FloorShow at the start or ShuffleWait
  // after a shuffle.
  notClick = true;
  engine::Random& random = world().random();
  for (NCell* cell : cells) {
    const int k = random.Range(0, static_cast<int>(numbers.size()));
    cell->RefreshCellValue(numbers[static_cast<size_t>(k)], tween);
    numbers.erase(numbers.begin() + k);
  }
  return true;
}

// ============================================================================================
// Props
// ============================================================================================

bool Board::UsePropTips() {
  if (phase_ != Phase::Playing || busy_) return false;
  // Drops a half-made selection, so that CheckTip fills an empty list. The pair bypasses AddACell,
  // which is why the two flags are set here.
  ResetSelectCell();
  if (!CheckTip(true)) return false;
  notClick = true;
  busy_ = true;
  StartTask(ClearSequence());
  return true;
}

bool Board::UsePropRefresh() {
  if (phase_ != Phase::Playing || busy_) return false;
  ResetSelectCell();
  if (!RefreshBoard(true)) {
    notClick = false;
    return false;
  }
  notClick = true;
  busy_ = true;
  shuffleTask_ = StartTask(ShuffleWait());
  return true;
}

engine::Task Board::ShuffleWait() {
  // As long as the flight in NCell::ShowNewNumTween, so taps open when the cells are back in their
  // slots.
  co_await engine::WaitSeconds(0.8);
  busy_ = false;
  if (phase_ != Phase::Playing) co_return;
  notClick = false;
  if (!CheckTip(false))
    if (UI::GameBoard* page = UI::GameBoard::Ins()) page->ShowOrHideRefreshIConTween(true);
}

}  // namespace Game
