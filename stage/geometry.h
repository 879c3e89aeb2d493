// Points, sizes and the affine maps between frames.
#pragma once

namespace stage {

struct point {
  double x = 0;
  double y = 0;
};

struct extent {
  double width = 0;
  double height = 0;
};

// Takes (x, y) to (xx * x + xy * y + x0, yx * x + yy * y + y0).
struct transform {
  double xx = 1, yx = 0;
  double xy = 0, yy = 1;
  double x0 = 0, y0 = 0;

  point operator()(point p) const { return {xx * p.x + xy * p.y + x0, yx * p.x + yy * p.y + y0}; }

  // First `inner`, then this.
  transform operator*(const transform& inner) const {
    const point origin = (*this)({inner.x0, inner.y0});
    return {xx * inner.xx + xy * inner.yx,
            yx * inner.xx + yy * inner.yx,
            xx * inner.xy + xy * inner.yy,
            yx * inner.xy + yy * inner.yy,
            origin.x,
            origin.y};
  }

  double determinant() const { return xx * yy - xy * yx; }
};

}  // namespace stage
