/*
 * Keeps the asked placements in a first-in, first-out line under one mutex, plus the last one
 * asked, which still names a show once the line is empty.
 */
#include "game/services/AdShowQueue.h"

#include <algorithm>

namespace drovelGame {

void AdShowQueue::Asked(const std::string& id) {
  std::lock_guard lock(mutex_);
  waiting_.push_back(id);
  last_ = id;
}

std::string AdShowQueue::Current() const {
  std::lock_guard lock(mutex_);
  return waiting_.empty() ? last_ : waiting_.front();
}

std::string AdShowQueue::Answer() {
  std::lock_guard lock(mutex_);
  if (waiting_.empty()) return last_;
  std::string id = std::move(waiting_.front());
  waiting_.pop_front();
  return id;
}

bool AdShowQueue::Answer(const std::string& id) {
  std::lock_guard lock(mutex_);
  // An id may wait twice and only its earliest entry goes: with A, B, A waiting, answering A
  // leaves B, A.
  const auto found = std::find(waiting_.begin(), waiting_.end(), id);
  if (found == waiting_.end()) return false;
  waiting_.erase(found);
  return true;
}

std::optional<std::string> AdShowQueue::AnswerOldest() {
  std::lock_guard lock(mutex_);
  if (waiting_.empty()) return std::nullopt;
  std::string id = std::move(waiting_.front());
  waiting_.pop_front();
  return id;
}

}  // namespace drovelGame
