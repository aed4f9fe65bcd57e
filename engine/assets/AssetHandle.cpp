#include "engine/assets/AssetHandle.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/core/World.h"

namespace engine {

namespace {
const std::string kNoError;
const std::vector<AssetLocation> kNoLocations;
}  // namespace

const std::string& AssetHandle::Error() const { return _op ? _op->error : kNoError; }

const std::vector<AssetLocation>& AssetHandle::Locations() const { return _op ? _op->locations : kNoLocations; }

void AssetHandle::OnCompleted(std::function<void(const AssetHandle&)> fn) const {
  if (!_op || !fn) return;
  if (_op->done) {
    fn(*this);
    return;
  }
  // The listener lives on the operation, so it holds it weakly: a handle inside would be
  // the operation holding itself.
  std::weak_ptr<LoadOperation> op = _op;
  _op->completed.Add([op, fn] {
    if (auto alive = op.lock()) fn(AssetHandle(alive));
  });
}

void AssetHandle::Release() {
  if (!_op || _op->released) return;
  if (auto* w = World::CurrentOrNull())
    w->GetSystem<AssetCatalog>().Release(*_op);
  else
    _op->released = true;
}

}  // namespace engine
