/*
 * Passes analytics events to static methods of the Java client class over the Android bridge. The
 * constructor starts the client and sets its logging; after that each method makes one Java call
 * and then notes it in the log through Sent when IsDebug is on. Tagged events first go through
 * Split, which turns the list of strings into two arrays of equal length. SdkUtils must be able to
 * supply its bridge before an object is made, since the constructor already calls Java.
 */
#include "game/services/UmSdk.h"

#include "engine/core/Log.h"
#include "game/services/SdkUtils.h"

namespace drovelGame {
namespace {

// Asks for the bridge on each call, so no reference to it is stored here.
engine::AndroidBridge& Java() { return SdkUtils::Instance().bridge(); }

// The keys and values of "key@value" arguments; an argument without the split character is a
// key with an empty value. Only an ASCII split character can split UTF-8 text safely.
std::pair<std::vector<std::string>, std::vector<std::string>> Split(const std::vector<std::string>& args,
                                                                    char16_t splitChar) {
  std::vector<std::string> keys, values;
  // '\0' stands for "do not split": with a split character outside ASCII each argument becomes a
  // key in full.
  const char split = splitChar < 0x80 ? static_cast<char>(splitChar) : '\0';
  for (const std::string& arg : args) {
    const size_t at = split == '\0' ? std::string::npos : arg.find(split);
    // Without a split character `at` is npos and substr takes the whole string. "lvId@7" gives
    // `at` 4, the key lvId and the value 7; "lvId@" gives an empty value, as substr may start at
    // the very end.
    keys.push_back(arg.substr(0, at));
    // Pushed even when empty, because the client pairs keys and values by index.
    values.push_back(at == std::string::npos ? std::string() : arg.substr(at + 1));
  }
  return {std::move(keys), std::move(values)};
}

}  // namespace

UmSdk::UmSdk(bool isDebug) : IsDebug(isDebug) {
  Java().CallStatic(kClientClass, "init");
  Java().CallStatic(kClientClass, "setLogEnabled", {isDebug});
  if (IsDebug) engine::log::Info("UmSdk started");
}

void UmSdk::OnEvent(const std::string& eventID, const std::vector<std::string>& args, char16_t splitChar) {
  auto [keys, values] = Split(args, splitChar);
  Java().CallStatic(kClientClass, "onEventObject", {eventID, std::move(keys), std::move(values)});
  Sent(eventID);
}

void UmSdk::OnEventValue(const std::string& eventID, const std::vector<std::string>& args, char16_t splitChar,
                         int value) {
  auto [keys, values] = Split(args, splitChar);
  // The braces fix the argument's type as a 32-bit integer, matching a Java int, and reject a
  // narrowing conversion.
  Java().CallStatic(kClientClass, "onEventValue", {eventID, std::move(keys), std::move(values), int32_t{value}});
  Sent(eventID);
}

void UmSdk::OnEvent(const std::string& eventID) {
  Java().CallStatic(kClientClass, "onEvent", {eventID});
  Sent(eventID);
}

// The label is sent whole and is not split into key and value.
void UmSdk::OnEvent(const std::string& eventID, const std::string& label) {
  Java().CallStatic(kClientClass, "onEvent", {eventID, label});
  Sent(eventID);
}

void UmSdk::StartLevel(const std::string& levelID) {
  Java().CallStatic(kClientClass, "startLevel", {levelID});
  // The prefix is for the log only; Java receives the bare level id.
  Sent("startLevel " + levelID);
}

void UmSdk::FinishLevel(const std::string& levelID) {
  Java().CallStatic(kClientClass, "finishLevel", {levelID});
  Sent("finishLevel " + levelID);
}

void UmSdk::FailLevel(const std::string& levelID) {
  Java().CallStatic(kClientClass, "failLevel", {levelID});
  Sent("failLevel " + levelID);
}

// Switches both logs together; writing IsDebug directly would change the native one alone.
void UmSdk::SetDebugLog(bool islog) {
  IsDebug = islog;
  Java().CallStatic(kClientClass, "setLogEnabled", {islog});
}

// Runs after the Java call has returned, so a line says that the event was handed over, not that
// it was delivered.
void UmSdk::Sent(const std::string& eventID) const {
  if (IsDebug) engine::log::Info("UmSdk event {}", eventID);
}

}  // namespace drovelGame
