#include "game/core/Singleton.h"

#include <vector>

namespace drovelGame {
namespace {

struct Entry {
  std::unique_ptr<SingletonBase> instance;
  void (*forget)();
};

// Destroys what is left at exit in the same reverse order as ResetAll.
class Registry {
 public:
  ~Registry() { ResetAll(); }

  void Add(Entry entry) { entries_.push_back(std::move(entry)); }
  void ResetAll() {
    while (!entries_.empty()) {
      Entry last = std::move(entries_.back());
      entries_.pop_back();
      last.forget();
      // The slot is cleared first, so nothing reaches the dying instance through Instance().
    }
  }

 private:
  std::vector<Entry> entries_;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

void Singletons::ResetAll() { TheRegistry().ResetAll(); }

void Singletons::Adopt(std::unique_ptr<SingletonBase> instance, Forget forget) {
  TheRegistry().Add({std::move(instance), forget});
}

}  // namespace drovelGame
