#pragma once

namespace runtime {

/// A place on the screen, in logical pixels. Y grows downward.
struct Point {
  double x = 0;
  double y = 0;

  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator*(Point p, double factor) { return {p.x * factor, p.y * factor}; }
  bool operator==(const Point&) const = default;
};

struct Size {
  double width = 0;
  double height = 0;
};

/// An upright rectangle. Its left and top edges belong to it; its right and bottom edges do not.
struct Box {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  static constexpr Box centred(Size size) {
    return {-size.width / 2, -size.height / 2, size.width / 2, size.height / 2};
  }
  static constexpr Box fromCorner(Size size) { return {0, 0, size.width, size.height}; }

  constexpr Box movedBy(Point offset) const {
    return {left + offset.x, top + offset.y, right + offset.x, bottom + offset.y};
  }
  constexpr bool contains(Point p) const {
    return left <= p.x && p.x < right && top <= p.y && p.y < bottom;
  }
  /// Boxes that only touch do not overlap.
  constexpr bool overlaps(const Box& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
  bool operator==(const Box&) const = default;
};

}  // namespace runtime
