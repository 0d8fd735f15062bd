#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>

namespace drovelGame {

// The placements of one ad kind's shows in the order they were asked, so that each report of the
// SDK names the show it belongs to, even while a show of another kind is under way. Safe from any
// thread: shows are asked on the main thread, the SDK reports on its own.
class AdShowQueue {
 public:
  void Asked(const std::string& id);
  // The show under way (the oldest unanswered one), else the last asked, else "" before any.
  std::string Current() const;
  // The show under way, now answered (its close or its failure); without one, Current().
  std::string Answer();
  // The oldest unanswered show of `id`, now answered; false when none waits.
  bool Answer(const std::string& id);
  // The show under way, now answered; none when no show waits.
  std::optional<std::string> AnswerOldest();

 private:
  mutable std::mutex mutex_;
  std::deque<std::string> waiting_;
  std::string last_;
};

}  // namespace drovelGame
