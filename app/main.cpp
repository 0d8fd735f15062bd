#include "engine/core/Log.h"

int main() {
  engine::log::Info("quellmark starting");
  return 0;
}
