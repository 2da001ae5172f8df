#pragma once
// The two story scenes' own translation tables. The scenes are written in English; in Russian or
// German each text takes the first row whose English key it contains (or, for the opening's "Skip",
// equals). English, and any other language, leaves a text as it is.
#include <string>

namespace nr {

class Font;
class Scene;
class Text;

namespace story {

// The opening's row for a text, translated; false when no row matches.
bool TranslateOpening(Text& text, int language);
// The ending's row for a text, translated; false when no row matches.
bool TranslateEnding(Text& text, int language);

// Reads "Language" (creating it with 0 when missing).
int StoredLanguage(Scene& scene);
// Whether the player leaves the theme music on ("MusicOn" 1, also when never set).
bool MusicOn(Scene& scene);

}  // namespace story
}  // namespace nr
