/*
 * Gives each constructed object, copies included, its own life token and id, and marks the token
 * dead on destruction.
 */
#include "engine/core/object.h"

namespace engine {
namespace {
std::uint64_t g_nextId = 1;
}

Object::Object() : life_(std::make_shared<detail::LifeToken>()), id_(g_nextId++) {}
Object::Object(const Object&) : Object() {}
Object::~Object() { life_->alive = false; }

}  // namespace engine
