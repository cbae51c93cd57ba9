// SPDX-License-Identifier: GPL-3.0-or-later
// Every class the two weighted pages can compute, at the level of sums and counts, against a
// second computation through GNU MPFR: the averages and the rest weight rounded once to doubles,
// the weighted value with a 64-bit significand.

#include <gtest/gtest.h>
#include <mpfr.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/result_texts.h"
#include "core/tokens.h"
#include "core/weighting.h"
#include "mpfr_arithmetic.h"

namespace ferolim {
namespace {

using reference::Mpfr;
using reference::mpfrAverage;
using reference::mpfrRest;

// Every distinct weight that a two-character weight field can give (one or two characters).
std::vector<double> typedWeights() {
  const std::string characters = "0123456789+- eE,";
  std::set<std::uint64_t> seen;
  std::vector<double> weights;
  const auto tryText = [&](const std::string& text) {
    const std::optional<double> weight = WichtungAusText(text, ",");
    if (weight && seen.insert(std::bit_cast<std::uint64_t>(*weight)).second) {
      weights.push_back(*weight);
    }
  };
  for (const char first : characters) {
    tryText(std::string(1, first));
    for (const char second : characters) {
      tryText(std::string{first, second});
    }
  }
  return weights;
}

std::vector<double> withFixed(std::vector<double> weights, std::initializer_list<double> fixed) {
  for (const double w : fixed) {
    if (std::find(weights.begin(), weights.end(), w) == weights.end()) {
      weights.push_back(w);
    }
  }
  return weights;
}

struct Average {
  int total;
  int count;
  double value;
};

// Every average that marks between minMark and maxMark with 1 to maxCount marks give, each double
// once (2/1 and 4/2 are the same input to the weighting), with one total and count that give it.
// Each is the core's average, checked against MPFR's.
std::vector<Average> allAverages(int maxCount, int maxMark, int minMark) {
  std::vector<Average> averages;
  std::set<double> seen;
  for (int count = 1; count <= maxCount; ++count) {
    for (int total = minMark * count; total <= maxMark * count; ++total) {
      const double value =
          Durchschnittswert(static_cast<unsigned>(total), static_cast<unsigned>(count));
      EXPECT_EQ(value, mpfrAverage(total, count)) << total << " / " << count;
      if (seen.insert(value).second) {
        averages.push_back({total, count, value});
      }
    }
  }
  return averages;
}

// The reference: the sum with a 64-bit significand rounded to a double, and from that double the
// expected whole-mark text: n = trunc(value + 1/2), a tie exactly when value + 1/2 is a whole
// number n with n - 1 and n both in the tie range.
class Reference {
 public:
  Reference(bool points, int firstTie, int lastTie)
      : points_(points), firstTie_(firstTie), lastTie_(lastTie) {}

  // Rounds `sum` to a double in place; afterwards value(), text() and tie() describe it.
  void set(mpfr_ptr sum) {
    mpfr_prec_round(sum, 53, MPFR_RNDN);
    value_ = mpfr_get_d(sum, MPFR_RNDN);              // exact now
    mpfr_add_d(shifted_.get(), sum, 0.5, MPFR_RNDN);  // exact with 64 bits for these values
    const long n = mpfr_get_si(shifted_.get(), MPFR_RNDZ);
    tie_ = mpfr_integer_p(shifted_.get()) != 0 && n - 1 >= firstTie_ && n <= lastTie_;
    const std::size_t key = static_cast<std::size_t>(n + 10) * 2 + (tie_ ? 1 : 0);
    if (key >= texts_.size()) {
      texts_.resize(key + 1);
    }
    if (texts_[key].empty()) {
      char text[32];
      if (tie_) {
        std::snprintf(text, sizeof text, points_ ? " %02ld oder %02ld" : " %ld oder %ld", n - 1, n);
      } else {
        std::snprintf(text, sizeof text, points_ ? "         %02ld" : "        %ld", n);
      }
      texts_[key] = text;
    }
    text_ = &texts_[key];
  }
  double value() const { return value_; }
  const std::string& text() const { return *text_; }
  bool tie() const { return tie_; }

 private:
  bool points_;
  int firstTie_;
  int lastTie_;
  Mpfr shifted_;
  std::vector<std::string> texts_;  // by n and tie; n stays above -10
  double value_ = 0;
  bool tie_ = false;
  const std::string* text_ = nullptr;
};

TEST(ExhaustiveAgainstMpfr, WeightedGrades) {
  const std::vector<double> weights = withFixed(typedWeights(), {0.2, 0.25, 0.3, 0.35, 0.4});
  const std::vector<Average> classTests = allAverages(4, 6, 1);
  const std::vector<Average> grades = allAverages(39, 6, 1);
  Reference reference(false, 1, 6);
  std::vector<Mpfr> gradeTerms(grades.size());
  Mpfr classTestTerm;
  Mpfr sum;  // rounded to 53 bits on each use, so set back to 64 before each sum
  std::int64_t classes = 0, mismatches = 0, ties = 0;
  for (const double w : weights) {
    if (w < 0.0 || w >= 1.0) {
      continue;  // the calculation shows the error display
    }
    const double rest = RestWichtung(w);
    EXPECT_EQ(rest, mpfrRest(w)) << w;
    for (std::size_t i = 0; i < grades.size(); ++i) {
      mpfr_set_d(gradeTerms[i].get(), grades[i].value, MPFR_RNDN);
      mpfr_mul_d(gradeTerms[i].get(), gradeTerms[i].get(), rest, MPFR_RNDN);
    }
    for (const Average& classTest : classTests) {
      mpfr_set_d(classTestTerm.get(), classTest.value, MPFR_RNDN);
      mpfr_mul_d(classTestTerm.get(), classTestTerm.get(), w, MPFR_RNDN);
      for (std::size_t i = 0; i < grades.size(); ++i) {
        mpfr_set_prec(sum.get(), 64);
        mpfr_add(sum.get(), classTestTerm.get(), gradeTerms[i].get(), MPFR_RNDN);
        reference.set(sum.get());
        const double weighted = GewichteterWert(classTest.value, w, grades[i].value, rest);
        ++classes;
        ties += reference.tie() ? 1 : 0;
        if (std::bit_cast<std::uint64_t>(weighted) !=
                std::bit_cast<std::uint64_t>(reference.value()) ||
            GanzeNoteText(weighted) != reference.text()) {
          if (++mismatches <= 10) {
            ADD_FAILURE() << "class tests " << classTest.total << "/" << classTest.count
                          << ", grades " << grades[i].total << "/" << grades[i].count << ", weight "
                          << w << ": " << weighted << " instead of " << reference.value();
          }
        }
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
  EXPECT_GT(classes, 8'000'000);  // distinct inputs; 25 million by totals and counts
  EXPECT_GT(ties, 0);
}

TEST(ExhaustiveAgainstMpfr, WeightedPoints) {
  const std::vector<double> weights = withFixed(typedWeights(), {0.4, 0.5});
  const std::vector<Average> marks = allAverages(16, 15, 0);
  Reference reference(true, 1, 15);
  Mpfr examTerm;
  std::vector<Mpfr> markTerms(marks.size());
  Mpfr sum;
  std::int64_t classes = 0, mismatches = 0;
  // Half-way values in decimal that are no tie in binary, as (exam, reduced total, reduced count),
  // for the 40 % and 50 % choices; and binary ties that are not half-way in decimal.
  std::set<std::array<int, 3>> halfWayWithoutTie40, halfWayWithoutTie50;
  std::int64_t tiesNotHalfWay = 0;
  for (const double w : weights) {
    if (w < 0.0 || w > 1.0) {
      continue;  // the calculation shows the error display
    }
    const double rest = RestWichtung(w);
    EXPECT_EQ(rest, mpfrRest(w)) << w;
    for (std::size_t i = 0; i < marks.size(); ++i) {
      mpfr_set_d(markTerms[i].get(), marks[i].value, MPFR_RNDN);
      mpfr_mul_d(markTerms[i].get(), markTerms[i].get(), rest, MPFR_RNDN);
    }
    for (int exam = 0; exam <= 15; ++exam) {
      mpfr_set_si(examTerm.get(), exam, MPFR_RNDN);
      mpfr_mul_d(examTerm.get(), examTerm.get(), w, MPFR_RNDN);
      for (std::size_t i = 0; i < marks.size(); ++i) {
        const Average& average = marks[i];
        mpfr_set_prec(sum.get(), 64);
        mpfr_add(sum.get(), examTerm.get(), markTerms[i].get(), MPFR_RNDN);
        reference.set(sum.get());
        const double weighted = GewichteterWert(exam, w, average.value, rest);
        const bool tie = reference.tie();
        ++classes;
        if (std::bit_cast<std::uint64_t>(weighted) !=
                std::bit_cast<std::uint64_t>(reference.value()) ||
            GanzePunkteText(weighted) != reference.text()) {
          if (++mismatches <= 10) {
            ADD_FAILURE() << "exam " << exam << ", marks " << average.total << "/" << average.count
                          << ", weight " << w << ": " << weighted << " instead of "
                          << reference.value();
          }
        }
        if (w != 0.4 && w != 0.5) {
          continue;
        }
        // The decimal value exam * p/10 + total/count * (10 - p)/10 with p = 4 or 5, as a
        // fraction; half-way when twice it is an odd whole number between 3 and 29.
        const int p = w == 0.4 ? 4 : 5;
        const std::int64_t numerator = 2 * (exam * p * average.count + average.total * (10 - p));
        const std::int64_t denominator = 10 * average.count;
        const bool halfWay = numerator % denominator == 0 && (numerator / denominator) % 2 == 1 &&
                             numerator / denominator >= 3 && numerator / denominator <= 29;
        if (halfWay && !tie) {
          const int divisor = std::gcd(average.total, average.count);
          (p == 4 ? halfWayWithoutTie40 : halfWayWithoutTie50)
              .insert({exam, average.total / divisor, average.count / divisor});
        }
        tiesNotHalfWay += (tie && !halfWay) ? 1 : 0;
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
  EXPECT_GT(classes, 2'000'000);
  // With 40 % exactly six pairs of exam and average lie just below a half-way value.
  const std::set<std::array<int, 3>> expectedPairs = {{0, 35, 6}, {0, 55, 6}, {1, 61, 6},
                                                      {2, 67, 6}, {4, 49, 6}, {5, 55, 6}};
  EXPECT_EQ(halfWayWithoutTie40, expectedPairs);
  EXPECT_TRUE(halfWayWithoutTie50.empty());
  EXPECT_EQ(tiesNotHalfWay, 0);
}

}  // namespace
}  // namespace ferolim
