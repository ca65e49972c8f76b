// Quaternion maths: Euler conversions (Z, then X, then Y), axis-angle, rotation of vectors.
#include "engine/core/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

float Wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0) r += 360.0f;
  if (r >= 360.0f - 1e-4f) r = 0;  // snaps -0.00001 and 359.99999 to 0
  return r;
}
}  // namespace

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
  Vector3 n = axis.normalized();
  float h = deg * kDegToRad * 0.5f;
  float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  Quaternion qx = AngleAxis(xDeg, {1, 0, 0});
  Quaternion qy = AngleAxis(yDeg, {0, 1, 0});
  Quaternion qz = AngleAxis(zDeg, {0, 0, 1});
  return qy * qx * qz;
}

Vector3 Quaternion::eulerAngles() const {
  // Rows of the rotation matrix that the Z-X-Y order needs.
  float m12 = 2 * (y * z - w * x);
  float m02 = 2 * (x * z + w * y);
  float m22 = 1 - 2 * (x * x + y * y);
  float m10 = 2 * (x * y + w * z);
  float m11 = 1 - 2 * (x * x + z * z);
  float sx = std::clamp(-m12, -1.0f, 1.0f);
  float ax = std::asin(sx);
  float ay, az;
  if (std::fabs(sx) < 0.99999f) {
    ay = std::atan2(m02, m22);
    az = std::atan2(m10, m11);
  } else {  // gimbal lock: fold the Z turn into Y
    float m00 = 1 - 2 * (y * y + z * z);
    float m20 = 2 * (x * z - w * y);
    ay = std::atan2(-m20, m00);
    az = 0;
  }
  return {Wrap360(ax * kRadToDeg), Wrap360(ay * kRadToDeg), Wrap360(az * kRadToDeg)};
}

Vector3 Quaternion::operator*(Vector3 v) const {
  // v' = q v q*, expanded.
  Vector3 u{x, y, z};
  Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * w + Vector3::Cross(u, t);
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  // From the relative rotation: atan2 keeps precision for small angles where acos doesn't.
  Quaternion r = Inverse(a) * b;
  float v = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
  return 2.0f * std::atan2(v, std::fabs(r.w)) * kRadToDeg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& bIn, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  Quaternion b = bIn;
  float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  if (d < 0) {
    d = -d;
    b = {-b.x, -b.y, -b.z, -b.w};
  }
  float ka, kb;
  if (d > 0.9995f) {
    ka = 1 - t;
    kb = t;
  } else {
    float th = std::acos(d);
    float s = std::sin(th);
    ka = std::sin((1 - t) * th) / s;
    kb = std::sin(t * th) / s;
  }
  Quaternion r{a.x * ka + b.x * kb, a.y * ka + b.y * kb, a.z * ka + b.z * kb, a.w * ka + b.w * kb};
  float n = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
  return {r.x / n, r.y / n, r.z / n, r.w / n};
}

}  // namespace engine
