/*
 * Passes a trigger contact on to the JumpScene of the object touched, provided it carries the
 * changer tag; without a JumpScene the contact is only logged.
 */
#include "game/effects/SceneMaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "game/core/Names.h"
#include "game/effects/JumpScene.h"

namespace game {

void SceneMaster::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject& changer = other.gameObject();
  if (!changer.CompareTag(tag::SceneChanger)) return;
  engine::Log::Debug("SceneChanger_Detected");
  if (auto* jump = changer.GetComponent<JumpScene>()) jump->ChangeScene();
}

}  // namespace game
