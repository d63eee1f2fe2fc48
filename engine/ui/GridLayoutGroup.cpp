/*
 * Places children in a grid of equal cells and reports the size the grid needs. The horizontal
 * pass only gives the children their anchors and size; the vertical pass works out columns and
 * rows and sets both positions. The horizontal pass must come first, as a flexible grid derives
 * its rows from the width it was given.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <cmath>

namespace Engine {
namespace {
// Division rounded up: 7 children in 3 columns make 3 rows. The small amount taken off keeps an
// exact result such as 6 / 3 from being rounded up to 3 by float error.
int CeilDiv(int count, int per) {
    return int(std::ceil(float(count) / float(per) - 0.001f));
}
}  // namespace

float GridLayoutGroup::TotalMin(int axis) const {
    int count = int(RectChildren().size());
    if (axis == 0) {
        int columns = 1;
        if (_constraint == Constraint::FixedColumnCount)
            columns = _constraintCount;
        else if (_constraint == Constraint::FixedRowCount)
            columns = CeilDiv(count, _constraintCount);
        // Each column is counted with its spacing and one spacing is taken off, since none follows
        // the last: 3 columns of 100 with spacing 10 need 3 * 110 - 10 = 320 plus padding. A
        // flexible grid can shrink to one column.
        return float(_padding.Horizontal()) + (_cellSize.x + _spacing.x) * float(columns) - _spacing.x;
    }
    int rows = 1;
    if (_constraint == Constraint::FixedColumnCount)
        rows = CeilDiv(count, _constraintCount);
    else if (_constraint == Constraint::FixedRowCount)
        rows = _constraintCount;
    else {
        RectTransform* own = OwnRect();
        float width = own ? own->GetRect().Width() : 0.0f;
        // One spacing is added because the last cell has none: a width of 320 without padding
        // gives 330 / 110 = 3 cells of 100 with spacing 10. The 0.001 lets an exact fit count in
        // full.
        int perRow =
            Mathf::Max(1, int(std::floor((width - float(_padding.Horizontal()) + _spacing.x + 0.001f) /
                                         (_cellSize.x + _spacing.x))));
        rows = CeilDiv(count, perRow);
    }
    return float(_padding.Vertical()) + (_cellSize.y + _spacing.y) * float(rows) - _spacing.y;
}

float GridLayoutGroup::TotalPreferred(int axis) const {
    if (axis == 1 || _constraint != Constraint::Flexible) return TotalMin(axis);
    int count = int(RectChildren().size());
    // A flexible grid prefers to be about square: 10 children give 4 columns, the square root
    // rounded up.
    int columns = Mathf::Max(1, int(std::ceil(std::sqrt(float(count)))));
    return float(_padding.Horizontal()) + (_cellSize.x + _spacing.x) * float(columns) - _spacing.x;
}

void GridLayoutGroup::SetLayoutAlongAxis(int axis) {
    RectTransform* own = OwnRect();
    if (!own) return;
    auto children = RectChildren();
    int count = int(children.size());
    if (axis == 0) {
        // Sizes first; positions are set with the vertical pass, when all is known.
        for (RectTransform* child : children) {
            Vector2 aMin = child->AnchorMin(), aMax = child->AnchorMax();
            // With both anchors on the parent's upper-left corner, the size delta is the child's
            // actual size.
            aMin = aMax = Vector2(0.0f, 1.0f);
            child->SetAnchorMin(aMin);
            child->SetAnchorMax(aMax);
            child->SetSizeDelta(_cellSize);
        }
        return;
    }
    if (count == 0) return;
    Vector2 size = own->GetRect().Size();
    int cellCountX = 1, cellCountY = 1;
    if (_constraint == Constraint::FixedColumnCount) {
        cellCountX = _constraintCount;
        cellCountY = CeilDiv(count, cellCountX);
    } else if (_constraint == Constraint::FixedRowCount) {
        cellCountY = _constraintCount;
        cellCountX = CeilDiv(count, cellCountY);
    } else {
        // A step of zero or less cannot be divided by, so the number of cells per line is then
        // taken as practically unlimited.
        cellCountX =
            _cellSize.x + _spacing.x <= 0
                ? 1 << 30
                : Mathf::Max(1, int(std::floor((size.x - float(_padding.Horizontal()) + _spacing.x + 0.001f) /
                                               (_cellSize.x + _spacing.x))));
        cellCountY =
            _cellSize.y + _spacing.y <= 0
                ? 1 << 30
                : Mathf::Max(1, int(std::floor((size.y - float(_padding.Vertical()) + _spacing.y + 0.001f) /
                                               (_cellSize.y + _spacing.y))));
    }
    // An odd corner value starts at the right, and a value of 2 or more starts at the bottom.
    int cornerX = int(_startCorner) % 2, cornerY = int(_startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (_startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Only cells in use count, so that the block is aligned by what it fills: 2 children in a
        // grid 3 columns wide take 2 columns.
        actualX = Mathf::Clamp(cellCountX, 1, count);
        actualY = Mathf::Clamp(cellCountY, 1, CeilDiv(count, cellsPerMainAxis));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = Mathf::Clamp(cellCountY, 1, count);
        actualX = Mathf::Clamp(cellCountX, 1, CeilDiv(count, cellsPerMainAxis));
    }
    Vector2 required(float(actualX) * _cellSize.x + float(actualX - 1) * _spacing.x,
                     float(actualY) * _cellSize.y + float(actualY - 1) * _spacing.y);
    Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < count; ++i) {
        int posX, posY;
        // With 3 cells per line, child 5 goes to column 2, row 1 when filling by rows, and to
        // column 1, row 2 when filling by columns.
        if (_startAxis == Axis::Horizontal) {
            posX = i % cellsPerMainAxis;
            posY = i / cellsPerMainAxis;
        } else {
            posX = i / cellsPerMainAxis;
            posY = i % cellsPerMainAxis;
        }
        // Mirrors the place within the used cells: with 3 columns in use, column 0 becomes column
        // 2.
        if (cornerX == 1) posX = actualX - 1 - posX;
        if (cornerY == 1) posY = actualY - 1 - posY;
        SetChildAlongAxis(*children[size_t(i)], 0, start.x + (_cellSize.x + _spacing.x) * float(posX),
                          _cellSize.x);
        SetChildAlongAxis(*children[size_t(i)], 1, start.y + (_cellSize.y + _spacing.y) * float(posY),
                          _cellSize.y);
    }
}

}  // namespace Engine
