#include "engine/core/Object.h"

namespace engine {
namespace {
std::uint64_t g_nextObjectId = 0;  // ids only grow; never reused within a run
}

Object::Object() : _life(std::make_shared<LifeToken>()), _id(++g_nextObjectId) {}

Object::~Object() { _life->alive = false; }

}  // namespace engine
