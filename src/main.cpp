#include "shell/Game.h"

int main() {
  TGame game;
  game.Play();
  return 0;
}
