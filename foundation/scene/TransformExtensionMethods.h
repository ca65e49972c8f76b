// Conveniences over an object's placement and children: replace one component of a position,
// rotation or scale; reset; cancel the ancestors' scale; find descendants by name; find or make
// a child; destroy the children; the object's point on the screen.
#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace TeskUtility {

class TransformExtensionMethods {
 public:
  static void SetLocalPositionX(engine::Object& t, float x);
  static void SetLocalPositionY(engine::Object& t, float y);
  static void SetLocalPositionZ(engine::Object& t, float z);
  static void SetPositionX(engine::Object& t, float x);
  static void SetPositionY(engine::Object& t, float y);
  static void SetPositionZ(engine::Object& t, float z);
  // Euler angles in degrees; the other two are read back from the current rotation.
  static void SetLocalEulerAngleX(engine::Object& t, float x);
  static void SetLocalEulerAngleY(engine::Object& t, float y);
  static void SetLocalEulerAngleZ(engine::Object& t, float z);
  static void SetEulerAngleX(engine::Object& t, float x);
  static void SetEulerAngleY(engine::Object& t, float y);
  static void SetEulerAngleZ(engine::Object& t, float z);
  static void SetLocalScaleX(engine::Object& t, float x);
  static void SetLocalScaleY(engine::Object& t, float y);
  static void SetLocalScaleZ(engine::Object& t, float z);
  static void SetUniformLocalScale(engine::Object& t, float uniformScale);

  // Local position 0, rotation none, scale 1.
  static void ResetLocal(engine::Object& t);
  // Local scale := 1 divided by the local scale of every ancestor (a zero ancestor scale is
  // left out rather than giving an infinite scale); returns it.
  static engine::Vector3 CounteractLocalScale(engine::Object& t);

  // The object itself or its first active descendant (depth first) named exactly `name`.
  static engine::Object* FindInAllChild(engine::Object& t, std::string_view name);
  // The same, with a name that contains `name`.
  static engine::Object* FindInAllChildFuzzy(engine::Object& t, std::string_view name);
  // The child at path `name` ("A/B"), or a new empty child named `name` with ResetLocal().
  static engine::Object* FindOrCreate(engine::Object& t, std::string_view name);
  static void DestroyAllChildren(engine::Object& t);

  // The x, y of the world position on the screen through the main camera ((0, 0) without one).
  static engine::Vector2 ScreenPos(const engine::Object& t);
  // ScreenPos divided by the screen's width and height.
  static engine::Vector2 ScreenPosRate(const engine::Object& t);
};

}  // namespace TeskUtility
