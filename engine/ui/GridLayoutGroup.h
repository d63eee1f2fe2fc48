#pragma once
// Children in a grid of equal cells (CellSize, Spacing apart), filled row by
// row (StartAxis Horizontal) or column by column from StartCorner. The column
// or row count is fixed by Constraint, or follows from the rectangle's size
// (Flexible). Child sizes are set to the cell size.
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Corner StartCorner() const { return _startCorner; }
    void SetStartCorner(Corner c) { RectTransform::SetLayoutValue(*this, _startCorner, c); }
    Axis StartAxis() const { return _startAxis; }
    void SetStartAxis(Axis a) { RectTransform::SetLayoutValue(*this, _startAxis, a); }
    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 s) { RectTransform::SetLayoutValue(*this, _cellSize, s); }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 s) { RectTransform::SetLayoutValue(*this, _spacing, s); }
    Constraint GetConstraint() const { return _constraint; }
    void SetConstraint(Constraint c) { RectTransform::SetLayoutValue(*this, _constraint, c); }
    // At least 1.
    int ConstraintCount() const { return _constraintCount; }
    void SetConstraintCount(int n) { RectTransform::SetLayoutValue(*this, _constraintCount, n < 1 ? 1 : n); }

    void SetLayoutAlongAxis(int axis) override;

protected:
    float TotalMin(int axis) const override;
    float TotalPreferred(int axis) const override;
    float TotalFlexible(int) const override { return -1.0f; }

private:
    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

}  // namespace Engine
