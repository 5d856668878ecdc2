#pragma once

#include "engine/scene/component.h"

namespace Kestrune {

class Animator;
class CharacterController;

/// Walks a figure about, for trying out scenes: the axes move it, left shift runs, and dragging turns it.
class CControl : public Component {
public:
    class Command {
    public:
        virtual ~Command() = default;
        virtual void Execute() = 0;
    };
    class JumpFunction : public Command {
    public:
        void Execute() override { Jump(); }
    };
    class TelekinesisFunction : public Command {
    public:
        void Execute() override { Telekinesis(); }
    };

    static constexpr float kWalkSpeed = 9;
    static constexpr float kRunSpeed = 28;

    Ref<CharacterController> characterController;
    float speed = kWalkSpeed;
    Ref<Animator> animator;
    Ref<Object> cameraHolder;
    float mouseSensitivity = 2;
    float upLimit = -50;  ///< Degrees of pitch.
    float downLimit = 50;
    float gravity = 9.87f;
    float verticalSpeed = 0;

    /// Places for a developer to try out an action.
    static void Jump() {}
    static void Telekinesis() {}
    /// Runs the commands of the space and X keys. No frame step calls it.
    static void DoMove();

    void Update() override;

private:
    void Move();
    void Rotate();
};

}  // namespace Kestrune
