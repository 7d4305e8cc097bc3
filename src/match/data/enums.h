// The match's vocabulary. These numbers are stored in assets and sent in messages, so none of them may change.
// A number that names no member is carried along and matches no case.
#pragma once

#include "base/record.h"

namespace DravikEngine {

DRAVIK_ENUM(CardType, None = 0, Hero = 5, Character = 10, Spell = 20, Artifact = 30, Secret = 40, Equipment = 50);

DRAVIK_ENUM(PileType, None = 0, Board = 10, Hand = 20, Deck = 30, Discard = 40, Secret = 50, Equipped = 60, Temp = 90);

DRAVIK_ENUM(StatusType, None = 0, AddAttack = 4, AddHP = 5, AddManaCost = 6, Stealth = 10, Invincibility = 12,
            Shell = 13, Protection = 14, Protected = 15, Armor = 16, SpellImmunity = 18, Deathtouch = 20, Fury = 22,
            Intimidate = 23, Flying = 24, Trample = 26, LifeSteal = 28, Silenced = 30, Paralysed = 32, Poisoned = 34,
            Sleep = 36);

DRAVIK_ENUM(AbilityTrigger, None = 0, Ongoing = 2, Activate = 5, OnPlay = 10, OnPlayOther = 12, StartOfTurn = 20,
            EndOfTurn = 22, OnBeforeAttack = 30, OnAfterAttack = 31, OnBeforeDefend = 32, OnAfterDefend = 33,
            OnKill = 35, OnDeath = 40, OnDeathOther = 42);

DRAVIK_ENUM(AbilityTarget, None = 0, Self = 1, PlayerSelf = 4, PlayerOpponent = 5, AllPlayers = 7, AllCardsBoard = 10,
            AllCardsHand = 11, AllCardsAllPiles = 12, AllSlots = 15, AllCardData = 17, PlayTarget = 20,
            AbilityTriggerer = 25, EquippedCard = 27, SelectTarget = 30, CardSelector = 40, ChoiceSelector = 50,
            LastPlayed = 70, LastTargeted = 72, LastDestroyed = 74, LastSummoned = 77);

DRAVIK_ENUM(GameState, Connecting = 0, Play = 20, GameEnded = 99);

DRAVIK_ENUM(GamePhase, None = 0, StartTurn = 10, Main = 20, EndTurn = 30);

// The question that the match is waiting on.
DRAVIK_ENUM(SelectorType, None = 0, SelectTarget = 10, SelectorCard = 20, SelectorChoice = 30, SelectorCost = 40);

DRAVIK_ENUM(GameType, Solo = 0, Adventure = 10, Multiplayer = 20, HostP2P = 30, Observer = 40);

DRAVIK_ENUM(GameMode, Casual = 0, Ranked = 10);

DRAVIK_ENUM(PackType, Random = 0, Fixed = 10);

// Who starts an adventure level.
DRAVIK_ENUM(LevelFirst, Random = 0, Player = 10, AI = 20);

DRAVIK_ENUM(AIType, Random = 0, MiniMax = 10);

}  // namespace DravikEngine
