#include "game/run/Hurdles.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/ObjectCalls.h"
#include "game/core/Lanes.h"
#include "game/core/Names.h"
#include "game/enemies/EnemyVehiclePooling.h"

namespace game {

Hurdles::Hurdles() { Bind(method::DestroyM, &Hurdles::ClearLane); }

void Hurdles::Start() { rb = gameObject().GetComponent<engine::Rigidbody2D>(); }

// The hurdle keeps its own pace whatever the road does, boost included.
void Hurdles::FixedUpdate() {
  if (engine::Rigidbody2D* body = rb.get()) body->velocity = {0.0f, Speed};
}

void Hurdles::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.gameObject().CompareTag(tag::RemoveVehicle)) return;
  Speed = BottomOffscreenSpeed;
  // Out of the view it must not hurt the car any more.
  if (auto* box = gameObject().GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
  if (!IsInvoking(method::DestroyM)) {
    Invoke(method::DestroyM, kDestroyDelay);
  } else {
    CancelInvoke(method::DestroyM);
    ClearLane();
  }
}

void Hurdles::ClearLane() {
  const int lane = Lanes::At(transform().position().x);
  EnemyVehiclePooling* pooling = EnemyVehiclePooling::instance.get();
  if (lane != 0 && pooling) pooling->DestroyVehicle(lane);
  engine::Destroy(&gameObject());
}

}  // namespace game
