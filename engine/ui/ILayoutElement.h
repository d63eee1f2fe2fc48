#pragma once
// What an interface component tells the layout about its object's size. A
// negative value means "no opinion". Among the components of one object the
// highest priority with an opinion wins, then the largest value.
namespace Engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float MinWidth() const { return -1.0f; }
    virtual float PreferredWidth() const { return -1.0f; }
    virtual float FlexibleWidth() const { return -1.0f; }
    virtual float MinHeight() const { return -1.0f; }
    virtual float PreferredHeight() const { return -1.0f; }
    virtual float FlexibleHeight() const { return -1.0f; }
    virtual int LayoutPriority() const { return 0; }
};

}  // namespace Engine
