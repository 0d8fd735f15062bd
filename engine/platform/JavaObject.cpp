/*
 * Makes handles that share one Java object: As keeps the same reference under another type name,
 * and a missing handle describes itself as null.
 */
#include "engine/platform/JavaObject.h"

namespace engine {

JavaObject::JavaObject(std::shared_ptr<const Handle> handle, std::string typeName)
    : handle_(std::move(handle)), typeName_(std::move(typeName)) {}

JavaObject JavaObject::As(std::string typeName) const { return JavaObject(handle_, std::move(typeName)); }

std::string JavaObject::Describe() const { return handle_ ? handle_->Describe() : std::string("null"); }

}  // namespace engine
