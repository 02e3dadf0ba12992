// The unit tests start as the program does: every floor's hooks connected once, before
// any test. A test that connects its own hooks connects the ones it found again after.
#include <gtest/gtest.h>

#include "App.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  ConnectFloors();
  return RUN_ALL_TESTS();
}
