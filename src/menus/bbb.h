#pragma once
// The in-scene translator of story and level scenes: at start, in Russian or German, it puts every
// text of the scene (shown or hidden) into the language by the in-scene table. The table's first
// row (a phrase of the boss's taunt) lets the following rows match the same text too; any other
// matching row ends that text's turn.
#include "platform/core/Component.h"

namespace nr {

class Text;

class bbb : public Component {
  NR_COMPONENT(bbb, Component)

 public:
  static void Reflect(TypeBuilder<bbb>& t) { t.Field("lang", &bbb::lang); }

  int lang = 0;

  void Start() override;
  // Translates one text by the table (language 1 or 2).
  static void Translate(Text& text, int language);
};

}  // namespace nr
