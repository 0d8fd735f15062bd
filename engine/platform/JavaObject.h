#pragma once

#include <memory>
#include <string>

namespace engine {

// A handle of a Java object held by a bridge; copies share the object, and the last one lets it go.
// A default-made handle is Java's null.
class JavaObject {
 public:
  // What a bridge keeps for the object (a JNI global reference, a recorded description).
  class Handle {
   public:
    virtual ~Handle() = default;
    virtual std::string Describe() const = 0;
  };

  JavaObject() = default;
  JavaObject(std::shared_ptr<const Handle> handle, std::string typeName);

  explicit operator bool() const { return handle_ != nullptr; }
  // The Java type the object is declared as when it is passed as an argument ("android.app.Activity").
  const std::string& typeName() const { return typeName_; }
  // The same object passed as another declared type (an interface it implements, a base class).
  JavaObject As(std::string typeName) const;

  const Handle* handle() const { return handle_.get(); }
  std::string Describe() const;

 private:
  std::shared_ptr<const Handle> handle_;
  std::string typeName_;
};

}  // namespace engine
