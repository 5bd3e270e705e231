/*
 * Decides by flow whether the free rounds' timekeeper duties can be shared so that every pilot
 * ends with low or low + 1 duties, kept rounds included. Each heat must also keep its count of
 * timekeepers and draw enough of them from each flying zone. build lays this out as a circulation
 * with lower bounds, BoundedFlow turns the bounds into demands met from an extra source and sink,
 * and FlowGraph computes the maximum flow. keepers reads a feasible flow back as the timekeepers
 * of each free heat, and shortfall says how far the bounds are from being met.
 */
#include "draw/ZoneDutyFlow.h"

#include "draw/TimekeeperAssignment.h"

#include <algorithm>
#include <deque>
#include <limits>

namespace rostrix {

namespace {

// Capacity used for edges without an upper bound and as the starting limit of each push.
constexpr int Unbounded = std::numeric_limits<int>::max() / 4;

// Dinic's maximum flow on integer capacities.
class FlowGraph {
public:
    explicit FlowGraph(int nodes) : m_first(static_cast<std::size_t>(nodes), -1) {}

    // Adds an edge and its reverse at the next two indices, so the forward edge is even and e ^ 1
    // is its partner. Each node's edges form a list through next, newest first. Returns the
    // forward index.
    int add(int from, int to, int capacity) {
        const int index = static_cast<int>(m_edges.size());
        m_edges.push_back({to, capacity, m_first[static_cast<std::size_t>(from)]});
        m_first[static_cast<std::size_t>(from)] = index;
        m_edges.push_back({from, 0, m_first[static_cast<std::size_t>(to)]});
        m_first[static_cast<std::size_t>(to)] = index + 1;
        return index;
    }
    // The reverse edge starts at 0 and gains each unit pushed forward, so its capacity is the flow
    // on the edge.
    int flowOn(int edge) const { return m_edges[static_cast<std::size_t>(edge) ^ 1U].capacity; }

    // Each phase levels the graph by breadth-first distance from the source, then pushes paths
    // along rising levels until none is left. The search stops once the sink can no longer be
    // reached.
    long long maxFlow(int source, int sink) {
        long long total = 0;
        while (levels(source, sink)) {
            // m_next holds each node's current edge. It is reset every phase, so edges found
            // useless within a phase are skipped for the rest of it.
            m_next = m_first;
            while (const int pushed = push(source, sink, Unbounded))
                total += pushed;
        }
        return total;
    }

private:
    struct Edge {
        int to;
        int capacity;
        int next;
    };

    bool levels(int source, int sink) {
        m_level.assign(m_first.size(), -1);
        std::deque<int> queue{source};
        m_level[static_cast<std::size_t>(source)] = 0;
        while (!queue.empty()) {
            const int node = queue.front();
            queue.pop_front();
            for (int e = m_first[static_cast<std::size_t>(node)]; e >= 0;
                 e = m_edges[static_cast<std::size_t>(e)].next) {
                const Edge& edge = m_edges[static_cast<std::size_t>(e)];
                if (edge.capacity > 0 && m_level[static_cast<std::size_t>(edge.to)] < 0) {
                    m_level[static_cast<std::size_t>(edge.to)] =
                        m_level[static_cast<std::size_t>(node)] + 1;
                    queue.push_back(edge.to);
                }
            }
        }
        return m_level[static_cast<std::size_t>(sink)] >= 0;
    }

    int push(int node, int sink, int limit) {
        if (node == sink)
            return limit;
        // e is a reference into m_next, so advancing it is remembered across calls. An edge that
        // just carried flow stays current because it may carry more.
        for (int& e = m_next[static_cast<std::size_t>(node)]; e >= 0;
             e = m_edges[static_cast<std::size_t>(e)].next) {
            Edge& edge = m_edges[static_cast<std::size_t>(e)];
            if (edge.capacity <= 0 || m_level[static_cast<std::size_t>(edge.to)] !=
                                          m_level[static_cast<std::size_t>(node)] + 1)
                continue;
            // limit shrinks to the smallest capacity along the path, so one call pushes one path's
            // bottleneck.
            if (const int pushed = push(edge.to, sink, std::min(limit, edge.capacity))) {
                edge.capacity -= pushed;
                m_edges[static_cast<std::size_t>(e) ^ 1U].capacity += pushed;
                return pushed;
            }
        }
        return 0;
    }

    std::vector<Edge> m_edges;
    std::vector<int> m_first;
    std::vector<int> m_next;
    std::vector<int> m_level;
};

// Edges with a lower bound become their spare capacity plus a demand at
// their ends, met from an extra source and sink.
class BoundedFlow {
public:
    // Nodes 0..nodes-1 are the caller's; nodes and nodes + 1 are the extra source and sink.
    explicit BoundedFlow(int nodes)
        : m_graph(nodes + 2), m_excess(static_cast<std::size_t>(nodes), 0), m_source(nodes),
          m_sink(nodes + 1) {}

    // Example: an edge bounded 2..3 becomes capacity 1, with 2 units owed into `to` and 2 owed out
    // of `from`.
    int add(int from, int to, int low, int high) {
        m_excess[static_cast<std::size_t>(to)] += low;
        m_excess[static_cast<std::size_t>(from)] -= low;
        return m_graph.add(from, to, high - low);
    }
    FlowGraph& graph() { return m_graph; }
    // How many units of the lower bounds cannot be met; 0 when all can.
    long long shortfall() {
        // Adds the demand edges on each call, so it is called once per network. All bounds can be
        // met exactly when the maximum flow saturates every edge out of the extra source.
        long long needed = 0;
        for (std::size_t node = 0; node < m_excess.size(); ++node) {
            const int excess = m_excess[node];
            if (excess > 0) {
                m_graph.add(m_source, static_cast<int>(node), excess);
                needed += excess;
            } else if (excess < 0) {
                m_graph.add(static_cast<int>(node), m_sink, -excess);
            }
        }
        return needed - m_graph.maxFlow(m_source, m_sink);
    }

private:
    FlowGraph m_graph;
    std::vector<int> m_excess;
    int m_source;
    int m_sink;
};

} // namespace

// A negative first free round is read as 0, so every round is then free.
ZoneDutyFlow::ZoneDutyFlow(const DrawLayout& layout, const DrawRoster& roster, int firstFreeRound)
    : m_layout(layout), m_roster(roster), m_firstFreeRound(std::max(0, firstFreeRound)),
      m_pilots(roster.pilotCount()) {}

struct ZoneDutyFlow::Network {
    explicit Network(int nodes) : flow(nodes) {}
    BoundedFlow flow;
    // pilot, heat -> edge, to read the flow back.
    std::vector<int> edgeOf;
    int freeHeats = 0;
    // Duties of the kept rounds above low + 1: no table can even them.
    long long keptAbove = 0;
};

std::optional<std::vector<std::vector<int>>> ZoneDutyFlow::keepers(const Timekeepers& table,
                                                                   int low) const {
    // Kept duties above low + 1 cannot be undone in any free heat, so either excess makes the
    // target unreachable.
    Network network = build(table, low);
    if (network.keptAbove > 0 || network.flow.shortfall() > 0)
        return std::nullopt;
    const int freeHeats = network.freeHeats;
    std::vector<std::vector<int>> chosen(static_cast<std::size_t>(freeHeats));
    // Indexed by free heat, (round - firstFreeRound) * heats + heat. Each entry lists the pilots
    // with a unit on their edge, which says who times in that heat but not which place.
    for (int heat = 0; heat < freeHeats; ++heat)
        for (int pilot = 0; pilot < m_pilots; ++pilot) {
            const int edge =
                network.edgeOf[static_cast<std::size_t>(pilot) * static_cast<std::size_t>(freeHeats) +
                               static_cast<std::size_t>(heat)];
            if (edge >= 0 && network.flow.graph().flowOn(edge) > 0)
                chosen[static_cast<std::size_t>(heat)].push_back(pilot);
        }
    return chosen;
}

long long ZoneDutyFlow::shortfall(const Timekeepers& table, int low) const {
    Network network = build(table, low);
    // 0 exactly when keepers would return a table.
    return network.keptAbove + network.flow.shortfall();
}

ZoneDutyFlow::Network ZoneDutyFlow::build(const Timekeepers& table, int low) const {
    const int heats = m_layout.heatCount();
    const int rounds = m_layout.roundCount();
    const int teams = std::max(0, m_roster.teamCount());
    const int freeHeats = std::max(0, rounds - m_firstFreeRound) * heats;
    // Nodes: source, sink, pilots, heats, then a zone node per zone and
    // heat (pilots without a zone go to the heat itself).
    const int source = 0;
    const int sink = 1;
    const auto pilotNode = [&](int pilot) { return 2 + pilot; };
    const auto heatNode = [&](int heat) { return 2 + m_pilots + heat; };
    const auto zoneNode = [&](int heat, int team) {
        return 2 + m_pilots + freeHeats + heat * teams + team;
    };
    // Has teams zone nodes for each free heat, even for zones with nobody flying; their edges to
    // the heat then have lower bound 0.
    Network network(2 + m_pilots + freeHeats + freeHeats * teams);
    network.freeHeats = freeHeats;
    BoundedFlow& flow = network.flow;

    std::vector<int> keptDuties(static_cast<std::size_t>(m_pilots), 0);
    // Kept duties are counted from the table itself, only over rounds the layout has.
    for (int r = 0; r < std::min(m_firstFreeRound, rounds); ++r)
        for (int h = 0; h < heats; ++h)
            for (const int keeper : table.ofHeat(r, h))
                if (keeper >= 0 && keeper < m_pilots)
                    ++keptDuties[static_cast<std::size_t>(keeper)];
    for (int pilot = 0; pilot < m_pilots; ++pilot) {
        const int kept = keptDuties[static_cast<std::size_t>(pilot)];
        network.keptAbove += std::max(0, kept - (low + 1));
        // Example: low 3 and 2 kept duties bound the pilot's free-round duties to 1..2. With 5
        // kept, both bounds clamp to 0 and keptAbove grows by 1.
        flow.add(source, pilotNode(pilot), std::max(0, low - kept), std::max(0, low + 1 - kept));
    }
    std::vector<int>& edgeOf = network.edgeOf;
    edgeOf.assign(static_cast<std::size_t>(m_pilots) * static_cast<std::size_t>(freeHeats), -1);
    for (int heat = 0; heat < freeHeats; ++heat) {
        // Example with 3 heats and first free round 2: free heat 5 is heat 2 of round 3.
        const int round = m_firstFreeRound + heat / heats;
        const int h = heat % heats;
        const std::vector<bool> busy =
            TimekeeperAssignment::busyAround(m_layout, m_pilots, round, h);
        // The heat takes exactly as many keepers as the table has non-None places in it.
        const int places = static_cast<int>(table.ofHeat(round, h).size());
        flow.add(heatNode(heat), sink, places, places);
        std::vector<int> flying(static_cast<std::size_t>(teams), 0);
        std::vector<int> free(static_cast<std::size_t>(teams), 0);
        for (const int pilot :
             m_layout.rounds[static_cast<std::size_t>(round)][static_cast<std::size_t>(h)])
            if (pilot >= 0 && pilot < m_pilots &&
                m_roster.team[static_cast<std::size_t>(pilot)] != DrawRoster::NoTeam)
                ++flying[static_cast<std::size_t>(m_roster.team[static_cast<std::size_t>(pilot)])];
        // Only pilots flying neither in this heat nor beside it get an edge. Its capacity is 1, so
        // a pilot times at most once per heat.
        for (int pilot = 0; pilot < m_pilots; ++pilot) {
            if (busy[static_cast<std::size_t>(pilot)])
                continue;
            const int team = m_roster.team[static_cast<std::size_t>(pilot)];
            const int to = team == DrawRoster::NoTeam ? heatNode(heat) : zoneNode(heat, team);
            if (team != DrawRoster::NoTeam)
                ++free[static_cast<std::size_t>(team)];
            edgeOf[static_cast<std::size_t>(pilot) * static_cast<std::size_t>(freeHeats) +
                   static_cast<std::size_t>(heat)] = flow.add(pilotNode(pilot), to, 0, 1);
        }
        for (int team = 0; team < teams; ++team) {
            const auto z = static_cast<std::size_t>(team);
            // At least min(flying, free) keepers of each zone must pass to the heat. For example,
            // 3 zone members flying and 2 free require both free ones, so zone mates are used as
            // far as they go. There is no upper bound: the heat's own total limits them.
            flow.add(zoneNode(heat, team), heatNode(heat), std::min(flying[z], free[z]), Unbounded);
        }
    }
    // The return edge from sink to source closes the network into a circulation, which the
    // lower-bound method needs. The total of duties flows through it with no bound.
    flow.add(sink, source, 0, Unbounded);
    return network;
}

} // namespace rostrix
