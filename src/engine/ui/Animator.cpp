/*
 * Plays code-written clips on an object: triggers and flag changes both end in Play, which puts a
 * clip at time zero in the playing list, and LateUpdate then advances and poses each entry. A clip
 * name is in that list at most once, since Play stops it first. Clips that end leave the list
 * before their end handlers run.
 */
#include "engine/ui/Animator.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

void Animator::BindTrigger(const std::string& trigger, const std::string& clip) {
  triggers_[trigger] = clip;
}

void Animator::BindFlag(const std::string& flag, const std::string& whileTrue,
                        const std::string& whileFalse) {
  flagClips_[flag] = {whileTrue, whileFalse};
}

void Animator::SetTrigger(const std::string& trigger) {
  auto it = triggers_.find(trigger);
  if (it != triggers_.end()) Play(it->second);
}

void Animator::SetBool(const std::string& flag, bool value) {
  auto previous = flags_.find(flag);
  // A flag that was not set before counts as changed, so a first SetBool(false) already starts the
  // whileFalse clip.
  bool changed = previous == flags_.end() || previous->second != value;
  flags_[flag] = value;
  auto binding = flagClips_.find(flag);
  if (!changed || binding == flagClips_.end()) return;
  Stop(value ? binding->second.whileFalse : binding->second.whileTrue);
  Play(value ? binding->second.whileTrue : binding->second.whileFalse);
}

bool Animator::GetBool(const std::string& flag) const {
  auto it = flags_.find(flag);
  return it != flags_.end() && it->second;
}

void Animator::Play(const std::string& clip) {
  if (clip.empty() || !clips_.count(clip)) return;
  Stop(clip);
  playing_.push_back({clip, 0.0f});
  const Clip& c = clips_.at(clip);
  if (c.pose) c.pose(gameObject(), 0.0f);
}

void Animator::Stop(const std::string& clip) {
  std::erase_if(playing_, [&](const Playing& p) { return p.clip == clip; });
}

bool Animator::IsPlaying(const std::string& clip) const {
  return std::any_of(playing_.begin(), playing_.end(),
                     [&](const Playing& p) { return p.clip == clip; });
}

void Animator::LateUpdate() {
  float dt = unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
  std::vector<std::string> ended;
  for (Playing& p : playing_) {
    const Clip& c = clips_.at(p.clip);
    p.time += dt;
    // The floor keeps a zero duration from dividing by zero below and from looping forever.
    float length = std::max(c.duration, 1e-6f);
    if (c.loop) {
      while (p.time >= length) p.time -= length;
    } else if (p.time >= length) {
      p.time = length;
      ended.push_back(p.clip);
    }
    if (c.pose) c.pose(gameObject(), p.time / length);
  }
  // Handlers run after the loop, since one that calls Play would change playing_ while it is
  // walked. Stop comes first so that a handler can restart the same clip.
  for (const std::string& name : ended) {
    Stop(name);
    UiHandler::FireAll(clips_.at(name).onEnd);
  }
}

}  // namespace engine
