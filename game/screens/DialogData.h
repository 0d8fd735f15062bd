#pragma once

#include <functional>
#include <string>

namespace drovelGame {

// The record of the confirm dialog, the body of "DIALOG_COMMON": its text and what its left
// button does.
struct DialogData {
  std::function<void()> callback;
  std::string content;
};

}  // namespace drovelGame
