#pragma once
// The lifecycle events and keys as the game sees them, fed by whoever knows about them: the
// window loop on the desktop, the test or the scripted-play runner otherwise.
#include "platform/services/handlers.h"
#include "platform/services/system.h"

namespace vantor {

class LifecycleSystem : public System {
 public:
  explicit LifecycleSystem(bool android) : android_(android) {}

  bool isAndroid() const override { return android_; }

  void onActivate(const Owner& owner, std::function<void()> handler) override {
    activate_.set(owner, std::move(handler));
  }
  void onDeactivate(const Owner& owner, std::function<void()> handler) override {
    deactivate_.set(owner, std::move(handler));
  }
  void onStageActivate(const Owner& owner, std::function<void()> handler) override {
    stageActivate_.set(owner, std::move(handler));
  }
  void onInvoke(const Owner& owner, std::function<void()> handler) override {
    invoke_.set(owner, std::move(handler));
  }
  void onKey(const Owner& owner, std::function<void(KeyEvent&)> handler) override {
    key_.set(owner, std::move(handler));
  }
  void removeOnInvoke(const Owner& owner) override { invoke_.remove(owner); }

  // ---- the events, as they happen
  void activate() { activate_.fire(); }
  void deactivate() { deactivate_.fire(); }
  void stageActivate() { stageActivate_.fire(); }
  void invoke() { invoke_.fire(); }
  // Returns the event as the handlers left it: defaultPrevented tells whether the system should
  // skip its own action (on a phone the back key would close the application).
  KeyEvent key(Key key) {
    KeyEvent event{key};
    key_.fire(event);
    return event;
  }

  void exit() override {
    exitRequested_ = true;
    ++exitCalls_;
  }
  bool exitRequested() const override { return exitRequested_; }
  int exitCalls() const { return exitCalls_; }

  void keepAwake(bool on) override {
    awake_ = on;
    applyKeepAwake(on);
  }
  bool keptAwake() const { return awake_; }

 protected:
  void setAndroid(bool android) { android_ = android; }
  // What the platform does to keep the screen on; nothing by default.
  virtual void applyKeepAwake(bool) {}

 private:
  bool android_;
  bool exitRequested_ = false;
  int exitCalls_ = 0;
  bool awake_ = false;
  OwnerHandlers<> activate_, deactivate_, stageActivate_, invoke_;
  OwnerHandlers<KeyEvent&> key_;
};

}  // namespace vantor
