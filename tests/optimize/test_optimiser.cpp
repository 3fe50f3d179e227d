// The search on functions whose best point is known by hand.
#include "optimize/box_climb.h"
#include "optimize/search.h"

#include <QtTest>
#include <cmath>
#include <limits>

namespace {

double squared_distance(const Point& x, const Point& c)
{
    double sum = 0;
    for (std::size_t i = 0; i < x.size(); ++i)
        sum += (x[i] - c[i]) * (x[i] - c[i]);
    return sum;
}

double distance(const Point& x, const Point& c)
{
    return std::sqrt(squared_distance(x, c));
}

// Scores each point by f, counting the points and the batches.
struct Counted {
    explicit Counted(std::function<Score(const Point&)> score) : f(std::move(score)) {}
    std::function<Score(const Point&)> f;
    int points = 0;
    std::vector<std::vector<Point>> batches;

    BatchCost cost()
    {
        return [this](const std::vector<Point>& batch) {
            batches.push_back(batch);
            std::vector<Score> scores;
            for (const Point& p : batch)
                scores.push_back(f(p));
            points += static_cast<int>(batch.size());
            return scores;
        };
    }
};

SearchOptions unit_box(std::size_t dimensions)
{
    SearchOptions options;
    options.low = Point(dimensions, 0.0);
    options.high = Point(dimensions, 1.0);
    options.budget = 2000;
    return options;
}

// Two bowls centred at a and b; the larger of the two distances decides. By
// symmetry the best point is the midpoint m = (a + b) / 2, where both
// distances are |a - b| / 2: value -|a - b|^2 / 4. The top is a ridge that no
// single axis climbs, the shape of a band's worst point.
const Point kA{0.23, 0.41, 0.64};
const Point kB{0.61, 0.28, 0.37};
Score two_bowls(const Point& x)
{
    return {-std::max(squared_distance(x, kA), squared_distance(x, kB)), 0};
}

} // namespace

class OptimiserTest : public QObject {
    Q_OBJECT
private slots:
    void order_data();
    void order();
    void maxMinOfTwoShiftedBowls();
    void constrainedBestLiesOnTheBoundary();
    void noFeasiblePointGivesTheLeastBroken();
    void sameInputsSamePoints();
    void stopsOnItsBudget_data();
    void stopsOnItsBudget();
    void costFunctionStopsIt();
    void scaledBoxAndSeeds();
    void knownSeedScoresAreNotAskedAgain();
    void climbFindsTheTopWithinTheBox_data();
    void climbFindsTheTopWithinTheBox();
    void climbLeavesFixedVariablesAndEnds();
    void climbStopsOnItsBudget();
};

void OptimiserTest::order_data()
{
    QTest::addColumn<double>("value_a");
    QTest::addColumn<double>("violation_a");
    QTest::addColumn<double>("value_b");
    QTest::addColumn<double>("violation_b");
    QTest::addColumn<bool>("a_better");
    QTest::addColumn<bool>("b_better");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("larger value") << 2.0 << 0.0 << 1.0 << 0.0 << true << false;
    QTest::newRow("equal") << 1.0 << 0.0 << 1.0 << 0.0 << false << false;
    QTest::newRow("feasible beats a larger infeasible") << -5.0 << 0.0 << 9.0 << 0.1 << true << false;
    QTest::newRow("smaller violation wins") << 1.0 << 0.5 << 9.0 << 0.7 << true << false;
    QTest::newRow("same violation, larger value") << 3.0 << 0.5 << 1.0 << 0.5 << true << false;
    QTest::newRow("negative violation is none") << 1.0 << -2.0 << 1.0 << 0.0 << false << false;
    QTest::newRow("NaN value is worst") << nan << 0.0 << -1e300 << 1e300 << false << true;
    QTest::newRow("NaN violation is worst") << 5.0 << nan << 1.0 << 3.0 << false << true;
    QTest::newRow("infinite value is not computed") << inf << 0.0 << 1.0 << 0.0 << false << true;
    QTest::newRow("two NaNs equal") << nan << 0.0 << 1.0 << nan << false << false;
}

void OptimiserTest::order()
{
    QFETCH(double, value_a);
    QFETCH(double, violation_a);
    QFETCH(double, value_b);
    QFETCH(double, violation_b);
    QFETCH(bool, a_better);
    QFETCH(bool, b_better);
    QCOMPARE(better({value_a, violation_a}, {value_b, violation_b}), a_better);
    QCOMPARE(better({value_b, violation_b}, {value_a, violation_a}), b_better);
}

void OptimiserTest::maxMinOfTwoShiftedBowls()
{
    Counted counted(two_bowls);
    const SearchResult result = maximise(unit_box(3), counted.cost());
    Point m(3);
    for (int i = 0; i < 3; ++i)
        m[i] = (kA[i] + kB[i]) / 2;
    QVERIFY2(distance(result.best, m) < 0.01, qPrintable(QString::number(distance(result.best, m))));
    QVERIFY(std::fabs(result.score.value - -squared_distance(kA, kB) / 4) < 1e-4);
    QCOMPARE(result.score.violation, 0.0);
    QVERIFY(!result.budget_spent);
    QCOMPARE(result.evaluations, counted.points);
    // The grid went as one batch: 5 x 5 x 5 cell centres.
    QCOMPARE(counted.batches.front().size(), std::size_t(125));
}

void OptimiserTest::constrainedBestLiesOnTheBoundary()
{
    // The bowl's top (0.9, 0.8) breaks x + y <= 1; the best allowed point is
    // its projection onto the line: (0.55, 0.45), value -2 (0.35)^2 = -0.245.
    Counted counted([](const Point& x) {
        return Score{-squared_distance(x, {0.9, 0.8}), std::max(0.0, x[0] + x[1] - 1)};
    });
    const SearchResult result = maximise(unit_box(2), counted.cost());
    QCOMPARE(result.score.violation, 0.0);
    QVERIFY2(distance(result.best, {0.55, 0.45}) < 0.01,
             qPrintable(QString("%1 %2").arg(result.best[0]).arg(result.best[1])));
    QVERIFY(std::fabs(result.score.value - -0.245) < 1e-3);
}

void OptimiserTest::noFeasiblePointGivesTheLeastBroken()
{
    // Every point breaks the constraint, least at (0.3, 0.7, 0.2), by 0.5;
    // NaN in one corner must not attract the search.
    const Point p{0.3, 0.7, 0.2};
    Counted counted([&](const Point& x) {
        if (x[0] > 0.8 && x[1] < 0.2)
            return Score{std::nan(""), std::nan("")};
        return Score{10, 0.5 + squared_distance(x, p)};
    });
    const SearchResult result = maximise(unit_box(3), counted.cost());
    QVERIFY(result.score.violation >= 0.5);
    QVERIFY(result.score.violation < 0.5 + 1e-4);
    QVERIFY(distance(result.best, p) < 0.01);
}

void OptimiserTest::sameInputsSamePoints()
{
    Counted first(two_bowls);
    Counted second(two_bowls);
    const SearchResult a = maximise(unit_box(3), first.cost());
    const SearchResult b = maximise(unit_box(3), second.cost());
    QVERIFY(first.batches.size() > 3);
    QVERIFY(first.batches == second.batches); // every point, exactly
    QVERIFY(a.best == b.best);
}

void OptimiserTest::stopsOnItsBudget_data()
{
    QTest::addColumn<int>("budget");
    // Inside the grid, just past it, and in the middle of the simplexes.
    QTest::newRow("within the grid") << 60;
    QTest::newRow("the grid and a step") << 130;
    QTest::newRow("among the simplexes") << 190;
}

void OptimiserTest::stopsOnItsBudget()
{
    QFETCH(int, budget);
    SearchOptions options = unit_box(3);
    options.budget = budget;
    Counted counted(two_bowls);
    const SearchResult result = maximise(options, counted.cost());
    QVERIFY(result.budget_spent);
    QVERIFY(counted.points <= budget);
    QCOMPARE(result.evaluations, counted.points);
    // The budget left too little for the simplexes' next step: nothing wasted.
    QVERIFY(budget - counted.points < 3 * 4);
    // Still the best of what was seen.
    double best_seen = -HUGE_VAL;
    for (const auto& batch : counted.batches)
        for (const Point& x : batch)
            best_seen = std::max(best_seen, two_bowls(x).value);
    QCOMPARE(result.score.value, best_seen);
}

void OptimiserTest::costFunctionStopsIt()
{
    int calls = 0;
    const SearchResult result = maximise(unit_box(3), [&](const std::vector<Point>& batch) {
        ++calls;
        if (calls == 3)
            return std::vector<Score>();
        std::vector<Score> scores;
        for (const Point& x : batch)
            scores.push_back(two_bowls(x));
        return scores;
    });
    QCOMPARE(calls, 3);
    QVERIFY(result.stopped);
    QVERIFY(result.evaluations > 125);
}

void OptimiserTest::scaledBoxAndSeeds()
{
    // A box of unequal ranges, like half sides and spacing in metres; the seed
    // is evaluated first, in the grid's batch. Best point (2.61, 0.33, 3.9).
    SearchOptions options;
    options.low = {2.4, 0.3, 1.5};
    options.high = {2.9, 0.36, 4.0};
    options.seeds = {{2.5, 0.31, 2.0}};
    const Point top{2.61, 0.33, 3.9};
    Counted counted([&](const Point& x) {
        double sum = 0;
        for (int i = 0; i < 3; ++i)
            sum += std::pow((x[i] - top[i]) / (options.high[i] - options.low[i]), 2);
        return Score{-sum, 0};
    });
    const SearchResult result = maximise(options, counted.cost());
    QVERIFY(counted.batches.front().front() == options.seeds.front());
    QCOMPARE(counted.batches.front().size(), std::size_t(126));
    for (int i = 0; i < 3; ++i)
        QVERIFY(std::fabs(result.best[i] - top[i]) < 0.005 * (options.high[i] - options.low[i]));
}

void OptimiserTest::knownSeedScoresAreNotAskedAgain()
{
    // No grid, the seed's score given: the first batch is the simplex's other
    // vertices, and a seed better than anything near it stays the best.
    SearchOptions options = unit_box(3);
    options.grid = 0;
    options.local_searches = 1;
    options.seeds = {{0.5, 0.5, 0.5}};
    options.seed_scores = {{1e9, 0}};
    options.budget = 40;
    Counted counted([](const Point& x) { return Score{-squared_distance(x, {0.2, 0.2, 0.2}), 0}; });
    const SearchResult result = maximise(options, counted.cost());
    QVERIFY(!counted.batches.empty());
    QCOMPARE(counted.batches.front().size(), std::size_t(3));
    for (const std::vector<Point>& batch : counted.batches)
        for (const Point& p : batch)
            QVERIFY(p != options.seeds.front());
    QCOMPARE(result.best, options.seeds.front());
    QCOMPARE(result.evaluations, counted.points);
}

void OptimiserTest::climbFindsTheTopWithinTheBox_data()
{
    QTest::addColumn<Point>("top");      // of -(u^2 + v^2 + u v), u and v the distances from it
    QTest::addColumn<Point>("expected"); // the best point in the box [-1, 1] x [-2, 2]
    QTest::newRow("inside") << Point{0.3, -0.7} << Point{0.3, -0.7};
    // On the edge x = 1 the tilt moves the best y by half of x's shortfall:
    // 0.5 + 0.8 / 2. Beyond the corner y = 2 binds, and then x = -3 + 7 / 2.
    QTest::newRow("beyond one edge") << Point{1.8, 0.5} << Point{1, 0.9};
    QTest::newRow("beyond a corner") << Point{-3, 9} << Point{0.5, 2};
}

void OptimiserTest::climbFindsTheTopWithinTheBox()
{
    QFETCH(Point, top);
    QFETCH(Point, expected);
    // The variables coupled (a tilted bowl), so that one pass along each is not enough.
    const auto value = [&](const Point& x) {
        const double u = x[0] - top[0], v = x[1] - top[1];
        return -(u * u + v * v + u * v);
    };
    const BoxClimb climb = climb_in_box(value, {0, 0}, {-1, -2}, {1, 2});
    QVERIFY2(distance(climb.point, expected) < 5e-3,
             qPrintable(QString("%1 %2").arg(climb.point[0]).arg(climb.point[1])));
    QCOMPARE(climb.value, value(climb.point));
    QVERIFY(climb.evaluations > 10);
}

void OptimiserTest::climbLeavesFixedVariablesAndEnds()
{
    // Only the second variable may move; the first and third have boxes of
    // no width (a search of one loop among many): they stay, and the climb
    // ends on its steps, well before its budget.
    const auto value = [](const Point& x) { return -(x[1] - 0.25) * (x[1] - 0.25) + x[0] + x[2]; };
    const BoxClimb climb = climb_in_box(value, {0, 0, 0}, {0, -1, 0}, {0, 1, 0}, 100000);
    QCOMPARE(climb.point[0], 0.0);
    QCOMPARE(climb.point[2], 0.0);
    QVERIFY(std::fabs(climb.point[1] - 0.25) < 1e-3);
    QVERIFY(climb.evaluations < 200);
    // No variable free at all: the start, once.
    const BoxClimb none = climb_in_box(value, {0, 0, 0}, {0, 0, 0}, {0, 0, 0});
    QCOMPARE(none.evaluations, 1);
    QCOMPARE(none.point, (Point{0, 0, 0}));
}

void OptimiserTest::climbStopsOnItsBudget()
{
    int calls = 0;
    const auto value = [&](const Point& x) {
        ++calls;
        return -std::fabs(x[0] - 0.123456);
    };
    const BoxClimb climb = climb_in_box(value, {0}, {-1}, {1}, 7);
    QCOMPARE(climb.evaluations, 7);
    QCOMPARE(calls, 7);
    // A value that is no number is never taken.
    const BoxClimb nan = climb_in_box([](const Point& x) { return x[0] > 0 ? std::nan("") : x[0]; }, {-0.5}, {-1}, {1});
    QVERIFY(nan.point[0] <= 0);
    QVERIFY(std::fabs(nan.point[0]) < 1e-3);
}

QTEST_GUILESS_MAIN(OptimiserTest)
#include "test_optimiser.moc"
