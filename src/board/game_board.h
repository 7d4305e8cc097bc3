// GameBoard keeps one BoardCard for each card that stands on the board of the client's copy of the match, and plays the
// match's ending. GameCamera turns screen points into board points.
#pragma once

#include "engine/view/behaviour.h"

namespace DravikEngine {
class Card;
class Game;
}  // namespace DravikEngine

namespace DravikEngine::Client {

class BoardCard;

class GameBoard : public Behaviour, public Singleton<GameBoard> {
  Q_OBJECT

 public:
  DRAVIK_TEMPLATE(BoardCard, card_prefab)
  // The parent of every effect that belongs to no card.
  DRAVIK_LINK(Node, effects)

  // The board is flat, so it has one angle: degrees anticlockwise, from 0 to 360.
  float GetAngles() const;
  // The board point under the pointer.
  Vec2 RaycastMouseBoard() const;

  Event<Card*> onCardSpawned;
  Event<Card*> onCardKilled;

 private:
  void OnCreate() override { BecomeInstance(); }
  void OnFrame() override;

  void SpawnNewCards(const Game& game);
  void RetireCards(const Game& game);
  Task<> EndGame(int winner, bool win, bool tied);

  bool game_ended = false;
};

// It looks straight at the board and never moves, so the ray through a screen point is the board point that it meets.
class GameCamera : public Behaviour, public Singleton<GameCamera> {
  Q_OBJECT

 public:
  // Null outside a match scene.
  static GameCamera* GetCamera() { return Get(); }

  Vec2 MouseToRay(Vec2 screen) const { return Camera::ScreenToWorld(screen); }
  // In shares of the screen, from its bottom left corner.
  Vec2 MouseToPercent(Vec2 screen) const;

 private:
  void OnCreate() override { BecomeInstance(); }
};

}  // namespace DravikEngine::Client
