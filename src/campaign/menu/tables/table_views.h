/*
 * Lets data fill in the buttons of two menus and the level names of a level button. Each component
 * lists its members in Fields under a string key, and it is that key, not the member's name, that
 * the data has to match.
 */
#pragma once

#include <string>

#include "engine/assets/json_codecs.h"
#include "engine/ui/widgets/button.h"

// What a table can hold. These only name their parts, and do nothing themselves.

namespace ovelin::campaign {

class TablesMenuView final : public Component {
public:
    Handle<Button> ToMainMenuButton;

    void Fields(FieldList& fields) override { fields.Add("ToMainMenuButton", ToMainMenuButton); }
};

class MainMenuView final : public Component {
public:
    Handle<Button> MultiplayerButton;
    Handle<Button> QuitButton;
    Handle<Button> SingleplayerButton;
    Handle<Button> ClearProgressButton;

    void Fields(FieldList& fields) override {
        fields.Add("MultiplayerButton", MultiplayerButton).Add("QuitButton", QuitButton);
        fields.Add("SingleplayerButton", SingleplayerButton);
        fields.Add("ClearProgressButton", ClearProgressButton);
    }
};

class SelectLevelButton final : public Component {
public:
    bool IsFirst = false;
    std::string LevelName;
    std::string NextLevelName;

    void Fields(FieldList& fields) override {
        // The two level names have keys that begin with a small letter, unlike their members and
        // unlike "IsFirst".
        fields.Add("IsFirst", IsFirst).Add("levelName", LevelName);
        fields.Add("nextLevelName", NextLevelName);
    }
};

} // namespace ovelin::campaign
