#pragma once

#include "engine/platform/AndroidBridge.h"

#include <jni.h>

#include <memory>
#include <string>

namespace engine {

class SceneMessenger;

struct JniBridgeSettings {
  // Where the Java side publishes the app's activity: a static field of a class, and its type.
  std::string activityHolder = "com.vornalab.engine.EnginePlayer";
  std::string activityField = "currentActivity";
  std::string activityType = "android.app.Activity";
};

// The bridge over JNI: on Android over the app's VM, on the desktop and in tests over the process's
// own VM (JavaVmHost) with our Java stand-ins on its class path. Calls may come from any thread; a
// thread the VM does not know is attached on its first call.
class JniBridge : public AndroidBridge {
 public:
  // Registers the native halves of com.vornalab.engine.NativeProxy (listener objects) and
  // com.vornalab.engine.GameMessenger (messages to the game); without them, calls still work.
  explicit JniBridge(JavaVM* vm, JniBridgeSettings settings = {});
  ~JniBridge() override;
  JniBridge(const JniBridge&) = delete;
  JniBridge& operator=(const JniBridge&) = delete;

  // Over the process's own VM, started with `classPath` if it is not running yet; null, logged,
  // when no VM can be had.
  static std::unique_ptr<JniBridge> OverOwnVm(const std::string& classPath, JniBridgeSettings settings = {});

  JavaValue InvokeStatic(std::string_view className, std::string_view method, const JavaArgs& args,
                         const JavaReturn& returns) override;
  JavaValue Invoke(const JavaObject& target, std::string_view method, const JavaArgs& args,
                   const JavaReturn& returns) override;
  JavaObject New(std::string_view className, const JavaArgs& args) override;
  JavaObject GetStaticObject(std::string_view className, std::string_view field, std::string_view fieldType) override;
  void SetStaticField(std::string_view className, std::string_view field, const JavaArg& value) override;
  JavaObject Implement(std::string_view interfaceName, const std::shared_ptr<JavaListener>& listener) override;
  JavaObject CurrentActivity() override;

  // Messages the Java side sends (GameMessenger.sendMessage(object, method, text)) go to this
  // messenger, which delivers them on the main thread. The Java side has one message channel per
  // process, so the last bridge to set a messenger gets them; with none set they are logged and
  // dropped. Clear it (null) before the messenger's world goes.
  void SetMessenger(const SceneMessenger* messenger);

  // True once the native halves are registered.
  bool ready() const { return ready_; }

 private:
  JavaValue Run(std::string_view className, jobject target, std::string_view method, const JavaArgs& args,
                const JavaReturn& returns);

  JavaVM* vm_;
  JniBridgeSettings settings_;
  bool ready_ = false;
};

}  // namespace engine
