// The game's executable. Until the screens exist it only says what it would run.
#include <cstdio>

int main() {
  std::puts("tristack: the game is not built yet; it would open the main menu here.");
  return 0;
}
