// The card characters as the card services know them: those that the user owns, and the public list.
#pragma once

#include <fmt/core.h>

#include "services/api_services.h"
#include "services/replies.h"

namespace Assets::Script::Services::API_Service::CardGame {

// The records that both lists declare.
struct MytharRecords {
  // A resistance has the same three numbers as an attack, so one record serves both.
  struct Attack {
    int Power = 0, EffectType = 0, RangedPower = 0;
    DRAVIK_FIELDS(Power, EffectType, RangedPower)
  };
  using Resistance = Attack;

  struct Country {
    int id = 0;
    std::string name, flag;
    JsonValue description;
    DateTime created_at, updated_at;
    DRAVIK_FIELDS(id, name, flag, description, created_at, updated_at)
  };

  using Link = PageLink;
};

// Only x and y follow Number; w and z are whole in both lists. An x of 0.5 needs the double that
// the user's list chooses, since an int cannot hold it.
template <class Number>
struct MytharColor {
  int w = 0;
  Number x = 0, y = 0;
  int z = 0;
  DRAVIK_FIELDS(w, x, y, z)
};

// Color is the one type that differs between the lists. The leading underscores belong to the JSON
// keys, so they must stay.
template <class Color>
struct MytharOptions {
  std::string Desc, Name, Avatar;
  int _Health = 0, _Points = 0, CardType = 0, DropRate = 0;
  std::vector<MytharRecords::Attack> _Attacks;
  Color RareColor;
  int EffectRange = 0, _AttackType = 0;
  std::vector<MytharRecords::Resistance> _Resistances;
  bool EffectBothRows = false;  // This and `_RangedEffectBothRows` come only with the user's own list.
  std::string EffectParticle;
  int _RangedEffectRange = 0, CardInteractionType = 0;
  bool _RangedEffectBothRows = false;
  std::string _RangedEffectParticle;
  DRAVIK_FIELDS(Desc, Name, Avatar, _Health, _Points, CardType, DropRate, _Attacks, RareColor, EffectRange, _AttackType,
                _Resistances, EffectBothRows, EffectParticle, _RangedEffectRange, CardInteractionType,
                _RangedEffectBothRows, _RangedEffectParticle)
};

// Deriving from MytharRecords makes the shared records nameable through the request, as in
// mythars::Country.
struct mythars : IApiCommands, MytharRecords {
  // Goes into the query as per_page, so changing it moves the rows to other pages: 25 rows fill
  // three pages of 10.
  static constexpr int kRowsPerPage = 10;

  // Page 2 asks for "mythars?page=2&per_page=10" and five selected columns. Datum declares more
  // fields than those, because the user's list builds on it.
  explicit mythars(int page)
      : IApiCommands("mythars",
                     {.URL = fmt::format("mythars?page={0}&per_page={1}&select=id,name,description,image,price", page,
                                         kRowsPerPage)}) {}

  using RareColor = MytharColor<int>;
  using Options = MytharOptions<RareColor>;

  // `level` and `power` stay raw JSON, while `price` is text and must be parsed before any sum.
  struct Datum {
    int id = 0;  // A card definition's `mytharid`.
    int mythar_country_id = 0;
    std::string name, image, price, gender, description;
    JsonValue level, power;
    int version = 0;
    DateTime created_at, updated_at;
    int available = 0, total = 0;
    Country country;
    DRAVIK_FIELDS(id, mythar_country_id, name, image, price, gender, description, level, power, version, created_at,
                  updated_at, available, total, country)
  };

  using Result = Page<Datum, std::string>;
  using MytharsData = CodedEnvelope<Result>;
};

// The list depends on who asks, so the request calls for authorization. A 401 reply makes
// HttpServices report the sent header to ApiServices as refused.
struct UserMythars : IApiCommands, MytharRecords {
  UserMythars() : IApiCommands("UserMythars", {.URL = "users/mythars-game", .NeedAutorization = true}) {}

  using RareColor = MytharColor<double>;
  using Options = MytharOptions<RareColor>;

  // Adds the options and the status to the public record. The field list names the inherited
  // members again, so a field added to mythars::Datum must be added here too.
  struct Mythar : mythars::Datum {
    Options options;
    std::string status;
    DRAVIK_FIELDS(id, mythar_country_id, name, image, price, gender, description, level, power, options, status,
                  version, created_at, updated_at, available, total, country)
  };

  // One row of the user's list, wrapped around the character. The row has an `id` and a `status`
  // of its own, apart from those inside `mythar`.
  struct Datum {
    int id = 0;
    std::string status;
    JsonValue info;
    Mythar mythar;
    DRAVIK_FIELDS(id, status, info, mythar)
  };

  using Result = Page<Datum>;
  using UserMytharsData = CodedEnvelope<Result>;
};

}  // namespace Assets::Script::Services::API_Service::CardGame
