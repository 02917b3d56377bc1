#pragma once

#include "ui/base/AbstractUIComponent.h"

namespace vesper {

class StaffData;
class SwitchingContent;
class Text;
struct StaffMasterData;

/// One entry of the credits. What the row leaves empty takes no room.
class StaffCell final : public AbstractUIComponent {
public:
    struct Element {
        Ref<Text> text;
        /// Optional; shown and hidden with the text.
        Ref<Object> spacing;

        void setActive(bool active) const;
        void fields(Fields& f);
    };

    void setup(const StaffMasterData& data);
    const StaffMasterData* data() const { return _data; }

    void fields(Fields& f) override;

private:
    static void setText(const Element& element, const std::string& key);

    Element _parts, _company, _post, _name;
    const StaffMasterData* _data = nullptr;
};

/// A page of the credits: a logo, or a title under which groups of entries slide by.
class StaffViewPage final : public AbstractUIComponent {
public:
    float interval() const;
    void setInterval(float interval);
    bool isInTransition() const;

    void push(const StaffData& data);
    void pushTexts(const StaffData& data);

    void fields(Fields& f) override;

private:
    void onWake() override;

    Ref<SwitchingContent> _content;
    Ref<Text> _title;
    Ref<Object> _titleLogo, _publisherLogo;
    // What each group and each entry is a copy of.
    Ref<Object> _cellGroup;
    Ref<StaffCell> _cell;

    Ref<Object> _currentTexts, _lastTexts;
};

}  // namespace vesper
