/*
 * Keeps a shared registry of targets, joined on construction and left on destruction, and filters
 * it down to those whose collider can be touched now.
 */
#include "game/player/BulletTarget.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace game {

BulletTarget::BulletTarget() { all_.push_back(this); }

BulletTarget::~BulletTarget() { all_.erase(std::find(all_.begin(), all_.end(), this)); }

void BulletTarget::FindHitbox() { hitbox_ = gameObject().GetComponent<engine::Collider2D>(); }

void BulletTarget::GatherTouchable(std::vector<BulletTarget*>& out) {
  // Clearing keeps the vector's storage, so a caller that refills the same one seldom allocates.
  out.clear();
  for (BulletTarget* target : all_) {
    const engine::Collider2D* box = target->Hitbox();
    if (box && box->isTouchable()) out.push_back(target);
  }
}

}  // namespace game
