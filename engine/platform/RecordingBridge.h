#pragma once

#include "engine/platform/AndroidBridge.h"

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class SceneMessenger;

// The desktop's stand-in for the Java side: it logs every call, keeps a record of it, and answers
// every method with the empty value unless an answer was scripted for it. Objects it hands out (new
// objects, the activity, listener objects, static object fields) are placeholders that name where
// they came from, so that later calls on them read well in the record; they never call a listener.
// Scripted messages go out through the messenger as the Java side's messages do over JNI, to be
// delivered on the main thread. Safe from any thread.
class RecordingBridge : public AndroidBridge {
 public:
  struct RecordedCall {
    std::string target;             // a class name, or a placeholder's description
    std::string method;             // "<init>" for New, "=" for a field write, "<proxy>" for Implement
    std::vector<std::string> args;  // as DescribeJavaArg writes them
  };

  JavaValue InvokeStatic(std::string_view className, std::string_view method, const JavaArgs& args,
                         const JavaReturn& returns) override;
  JavaValue Invoke(const JavaObject& target, std::string_view method, const JavaArgs& args,
                   const JavaReturn& returns) override;
  JavaObject New(std::string_view className, const JavaArgs& args) override;
  JavaObject GetStaticObject(std::string_view className, std::string_view field, std::string_view fieldType) override;
  void SetStaticField(std::string_view className, std::string_view field, const JavaArg& value) override;
  JavaObject Implement(std::string_view interfaceName, const std::shared_ptr<JavaListener>& listener) override;
  JavaObject CurrentActivity() override;
  // The log line shows "<redacted>" in its place; the record keeps what was passed.
  void KeepOutOfLog(std::string secret) override;

  std::vector<RecordedCall> calls() const;
  void Clear();

  // Calls of `method` (on any target) answer `value` from now on, when the call expects a result
  // of that kind; otherwise the empty value, as before.
  void SetAnswer(std::string method, JavaValue value);
  // After every call of `method`, the Java side sends `message` with `text` to the scene object
  // `objectName`.
  void SetReply(std::string method, std::string objectName, std::string message, std::string text = {});
  // Where scripted messages go; null: they are logged and dropped. Clear it before its world goes.
  void SetMessenger(const SceneMessenger* messenger);

 private:
  struct Reply {
    std::string objectName, message, text;
  };

  // The scripted answer of a call (or the empty value), and its scripted message sent.
  JavaValue Answer(std::string_view method, const JavaReturn& returns);
  void Record(std::string target, std::string_view method, const JavaArgs& args);
  static JavaObject Placeholder(std::string description, std::string typeName);

  mutable std::mutex mutex_;
  std::vector<RecordedCall> calls_;
  std::map<std::string, JavaValue, std::less<>> answers_;
  std::map<std::string, Reply, std::less<>> replies_;
  const SceneMessenger* messenger_ = nullptr;
  std::vector<std::string> secrets_;
};

}  // namespace engine
