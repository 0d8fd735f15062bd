/*
 * Keeps Java objects alive behind shared handles: Wrap pins one with a global reference, Of reads
 * that reference back for a call, and the destructor deletes it through whichever thread drops the
 * last copy.
 */
#include "engine/platform/jni/JniRef.h"

#include "engine/platform/jni/JniSupport.h"

#include <fmt/format.h>

#include <memory>

namespace engine::jni {

JniRef::~JniRef() {
  if (JNIEnv* env = AttachedEnv(vm_)) env->DeleteGlobalRef(global_);
}

std::string JniRef::Describe() const { return fmt::format("java@{}", static_cast<const void*>(global_)); }

JavaObject JniRef::Wrap(JNIEnv* env, JavaVM* vm, jobject local, std::string typeName) {
  if (!local) return {};
  // A local reference is valid only on its own thread and until its frame ends, so the handle
  // needs a global one.
  jobject global = env->NewGlobalRef(local);
  if (!global) return {};
  return JavaObject(std::make_shared<JniRef>(vm, global), std::move(typeName));
}

jobject JniRef::Of(const JavaObject& object) {
  const auto* ref = dynamic_cast<const JniRef*>(object.handle());
  return ref ? ref->get() : nullptr;
}

}  // namespace engine::jni
