#include "publish/ContestPage.h"

#include "core/ContestSchedule.h"
#include "paper/ScorePrintouts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace rostrix {

namespace {

const char* const Style = R"css(
*{box-sizing:border-box}
body{margin:0;font-family:system-ui,-apple-system,"Segoe UI",Roboto,"DejaVu Sans",sans-serif;
 color:#1b1b1b;background:#fff;line-height:1.4}
header,main,footer{max-width:1240px;margin:0 auto;padding:0 12px}
header{padding-top:12px}
h1{font-size:1.5rem;margin:.2em 0}
h2{font-size:1.2rem;margin:1.2em 0 .4em;border-bottom:2px solid #333}
h3{font-size:1rem;margin:.8em 0 .3em}
.details{color:#444;margin:0}
.fingerprint{font-size:.8rem;color:#555;word-break:break-word}
nav{position:sticky;top:0;background:#f3f3f3;border-bottom:1px solid #ccc;z-index:1}
section{scroll-margin-top:5rem}
nav div{max-width:1240px;margin:0 auto;padding:6px 12px;display:flex;gap:14px;flex-wrap:wrap}
nav a{color:#0b4f8a;text-decoration:none;font-weight:600}
label{display:block;font-weight:600;margin-bottom:4px}
input[type=search]{width:100%;max-width:420px;font-size:1rem;padding:8px;border:1px solid #888;
 border-radius:4px}
.hint{font-size:.85rem;color:#555}
.day{border:1px solid #bbb;border-radius:6px;padding:8px;margin:10px 0}
.day h3{margin-top:0}
.rounds{display:grid;grid-template-columns:repeat(auto-fit,minmax(158px,1fr));gap:8px}
.heat{border:1px solid #ccc;border-radius:4px;padding:4px 6px}
.heat h4{margin:0 0 2px;font-size:.85rem;background:#eee;padding:2px 4px}
.heat ol{margin:0;padding-left:1.6em;font-size:.85rem}
.heat li{cursor:pointer}
.heat li:hover{text-decoration:underline}
.scroll{overflow-x:auto}
table{border-collapse:collapse;font-size:.85rem}
th,td{border:1px solid #bbb;padding:3px 6px;text-align:left;vertical-align:top}
th{background:#eee}
td.n{text-align:right;white-space:nowrap}
tr.m{display:none}
tr.m td{border-top:0;color:#333}
.day td:nth-child(2){white-space:nowrap}
@media (max-width:600px){td.w,th.w{display:none}tr.m{display:table-row}}
.note{font-size:.85rem;color:#8a4b00}
table.f td{text-align:right;white-space:nowrap}
table.f td.t{text-align:left;white-space:normal;overflow-wrap:anywhere}
table.st{font-size:.8rem}
table.st th,table.st td{padding:3px 4px}
.narrow{display:none}
@media (max-width:600px){.narrow{display:block}
 table.st td:nth-child(n+3):nth-last-child(n+3),table.st th:nth-child(n+3):nth-last-child(n+3){display:none}}
details.round{margin:6px 0}
summary{cursor:pointer;font-weight:600;padding:4px 0}
ul.facts{padding-left:1.2em}
footer{font-size:.8rem;color:#555;padding-bottom:16px}
@media print{nav,#find{display:none}h2{break-after:avoid}.round{break-inside:avoid}
 .heat li{cursor:auto}body{font-size:10pt}}
)css";

const char* const Script = R"js(
(function () {
  'use strict';
  var data = JSON.parse(document.getElementById('contest-data').textContent);
  var input = document.getElementById('search');
  var out = document.getElementById('pilot-day');
  function esc(text) {
    return String(text).replace(/[&<>"']/g, function (c) {
      return { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' }[c];
    });
  }
  function ordinal(n) {
    var s = ['th', 'st', 'nd', 'rd'], v = n % 100;
    return n + (s[(v - 20) % 10] || s[v] || s[0]);
  }
  function name(p) { return p >= 0 ? data.pilots[p][0] : ''; }
  function dayOf(p) {
    var rows = [];
    for (var r = 0; r < data.draw.length; r++) {
      for (var h = 0; h < data.draw[r].length; h++) {
        var heat = data.draw[r][h];
        var at = heat.indexOf(p);
        if (at < 0) continue;
        var mates = [];
        for (var k = 0; k < heat.length; k++)
          if (k !== at && heat[k] >= 0) mates.push(name(heat[k]));
        var timer = data.timers ? name(data.timers[r][h][at]) : '';
        var score = data.scores ? data.scores[p][r] : '';
        // The columns a narrow screen shows: whom he flies with and his
        // timekeeper move to a line of their own there.
        var columns = 4 + (data.scores ? 1 : 0);
        rows.push('<tr><td>' + (r + 1) + '</td><td>' + esc(ordinal(h + 1) + ' heat') +
          '</td><td class="n">' + (at + 1) + '</td><td class="n">' +
          (r * data.heats + h + 1) + ' of ' + data.calls + '</td><td class="w">' +
          esc(mates.join(', ')) + '</td>' + (data.timers ? '<td class="w">' + esc(timer) + '</td>' : '') +
          (data.scores ? '<td class="n">' + esc(score || '') + '</td>' : '') + '</tr>' +
          '<tr class="m"><td colspan="' + columns + '">with ' + esc(mates.join(', ')) +
          (timer ? '. Timekeeper: ' + esc(timer) : '') + '</td></tr>');
      }
    }
    var pilot = data.pilots[p];
    return '<div class="day"><h3>' + esc(pilot[0]) + '</h3><p class="details">Start No. ' +
      (p + 1) + ' \u00b7 [' + esc(pilot[1]) + ']' + (pilot[2] ? ' \u00b7 ' + esc(pilot[2]) : '') +
      '</p><div class="scroll"><table><thead><tr><th>Round</th><th>Heat</th><th>Place</th>' +
      '<th>Call</th><th class="w">Flies with</th>' + (data.timers ? '<th class="w">Timekeeper</th>' : '') +
      (data.scores ? '<th>Score</th>' : '') + '</tr></thead><tbody>' + rows.join('') +
      '</tbody></table></div></div>';
  }
  function render() {
    var query = input.value.trim().toLowerCase();
    if (!query) { out.innerHTML = ''; return; }
    var hits = [];
    for (var p = 0; p < data.pilots.length; p++) {
      if (!data.flies[p]) continue;
      if (data.pilots[p][0].toLowerCase().indexOf(query) >= 0 || String(p + 1) === query)
        hits.push(p);
    }
    if (!hits.length) {
      out.innerHTML = '<p class="hint">No pilot matches \u201c' + esc(input.value) + '\u201d.</p>';
      return;
    }
    var shown = hits.slice(0, 12).map(dayOf).join('');
    if (hits.length > 12)
      shown += '<p class="hint">' + (hits.length - 12) + ' more: type more of the name.</p>';
    out.innerHTML = shown;
  }
  function fromHash() {
    var match = /[#&]pilot=([^&]*)/.exec(location.hash);
    if (!match) return;
    input.value = decodeURIComponent(match[1].replace(/\+/g, ' '));
    input.dispatchEvent(new Event('input'));
  }
  input.addEventListener('input', render);
  window.addEventListener('hashchange', fromHash);
  document.getElementById('draw').addEventListener('click', function (event) {
    var item = event.target.closest('li[data-p]');
    if (!item) return;
    input.value = name(Number(item.getAttribute('data-p')));
    render();
    document.getElementById('find').scrollIntoView();
  });
  // Paper shows every round's scores, not only the open ones.
  window.addEventListener('beforeprint', function () {
    var closed = document.querySelectorAll('details:not([open])');
    for (var i = 0; i < closed.length; i++) closed[i].setAttribute('open', '');
  });
  fromHash();
})();
)js";

QString esc(const QString& text) {
    return ContestPage::escaped(text);
}

QString headerPart(const ContestPageInput& input) {
    QStringList details;
    if (!input.info.contestClass.trimmed().isEmpty())
        details.append(esc(input.info.contestClass.trimmed()));
    if (!input.info.date.trimmed().isEmpty())
        details.append(esc(input.info.date.trimmed()));
    if (!input.info.director.trimmed().isEmpty())
        details.append(QStringLiteral("Director: ") + esc(input.info.director.trimmed()));
    QString html = QStringLiteral("<header><h1>%1</h1>").arg(esc(input.info.name));
    if (!details.isEmpty())
        html += QStringLiteral("<p class=\"details\">%1</p>").arg(details.join(QStringLiteral(" \u00b7 ")));
    if (!input.fingerprint.isEmpty())
        html += QStringLiteral("<p class=\"fingerprint\" id=\"fingerprint\">%1</p>").arg(esc(input.fingerprint));
    return html + QStringLiteral("</header>");
}

QString navPart(bool scores) {
    QString links = QStringLiteral("<a href=\"#find\">Find a pilot</a>");
    if (scores)
        links += QStringLiteral("<a href=\"#standings\">Standings</a>"
                                "<a href=\"#round-scores\">Round scores</a>");
    links += QStringLiteral("<a href=\"#draw\">Draw</a>");
    links += QStringLiteral("<a href=\"#rules\">Rules</a>");
    return QStringLiteral("<nav><div>") + links + QStringLiteral("</div></nav>");
}

QString findPart() {
    return QStringLiteral(
        "<section id=\"find\"><h2>Find a pilot</h2><label for=\"search\">Name or start "
        "number</label><input type=\"search\" id=\"search\" autocomplete=\"off\" "
        "placeholder=\"Type part of a name\"><p class=\"hint\">Tap a name in the draw to see "
        "that pilot's day.</p><div id=\"pilot-day\" aria-live=\"polite\"></div>"
        "<noscript><p class=\"hint\">The search needs JavaScript; the draw below is "
        "complete.</p></noscript></section>");
}

QString drawPart(const ContestSchedule& schedule) {
    const GeneratedContest& contest = schedule.contest();
    QString html = QStringLiteral("<section id=\"draw\"><h2>Draw</h2>");
    for (int round = 1; round <= schedule.rounds(); ++round) {
        html += QStringLiteral("<div class=\"round\"><h3>Round %1</h3><div class=\"rounds\">").arg(round);
        for (int heat = 1; heat <= schedule.heats(); ++heat) {
            html += QStringLiteral("<div class=\"heat\"><h4>Heat %1 \u00b7 call %2</h4><ol>")
                        .arg(heat)
                        .arg(ContestSchedule::callOf(round, heat, schedule.heats()));
            for (int slot = 1; slot <= contest.matrix.slotsPerHeat(); ++slot) {
                const int pilot = schedule.pilotAt(round, heat, slot);
                if (pilot < 0)
                    continue;
                html += QStringLiteral("<li value=\"%1\" data-p=\"%2\">%3</li>")
                            .arg(slot)
                            .arg(pilot)
                            .arg(esc(contest.pilots[pilot].nameWithFrequency()));
            }
            html += QStringLiteral("</ol></div>");
        }
        html += QStringLiteral("</div></div>");
    }
    return html + QStringLiteral("</section>");
}

// A results table as the printouts lay it out, as HTML: bold cells bold,
// the figures (column 0 and the centred cells) right-aligned, the texts
// left-aligned. The end tags of cells and rows are left out, as HTML
// allows, and the alignment comes from the style: a table of 150 pilots in
// 15 rounds stays small.
QString tableHtml(const RoundGrid& grid, const QString& tableClass = {}) {
    QString html = QStringLiteral("<div class=\"scroll\"><table class=\"f%1\"><thead><tr>")
                       .arg(tableClass.isEmpty() ? QString() : QLatin1Char(' ') + tableClass);
    for (int column = 0; column < grid.columns(); ++column)
        html += QStringLiteral("<th>") + esc(grid.text(0, column));
    html += QStringLiteral("<tbody>");
    for (int row = 1; row < grid.rows(); ++row) {
        html += QStringLiteral("<tr>");
        for (int column = 0; column < grid.columns(); ++column) {
            const GridCell cell = grid.cell(row, column);
            html += column == 0 || cell.centred ? QStringLiteral("<td>") : QStringLiteral("<td class=\"t\">");
            html += cell.bold ? QStringLiteral("<b>%1</b>").arg(esc(cell.text)) : esc(cell.text);
        }
    }
    return html + QStringLiteral("</table></div>");
}

// The standings (provisional while results of flown rounds are missing,
// with those results listed) and the teams when they are on. The round
// columns give way on a phone; each round's scores follow round by round.
QString standingsPart(const Standings& standings, const GeneratedContest& contest) {
    const std::vector<ScoreTable> tables = ScorePrintouts::standings(standings, contest);
    QString html = QStringLiteral("<section id=\"standings\"><h2>%1</h2>")
                       .arg(esc(ScorePrintouts::standingsTitle(standings)));
    if (!standings.complete && !standings.missing.isEmpty())
        html += QStringLiteral("<p class=\"note\">Provisional: %1 of the flown rounds %2 still "
                               "missing (listed below the standings).</p>")
                    .arg(standings.missing.size() == 1
                             ? QStringLiteral("1 result")
                             : QStringLiteral("%1 results").arg(standings.missing.size()),
                         standings.missing.size() == 1 ? QStringLiteral("is")
                                                       : QStringLiteral("are"));
    else if (!standings.complete)
        html += QStringLiteral("<p class=\"note\">Provisional: no round is marked as flown "
                               "yet.</p>");
    html += QStringLiteral("<p class=\"hint narrow\">Each round's scores: find the pilot "
                           "above, or see the round scores below.</p>");
    // Rank, pilot, the rounds (and the preliminary total after a fly-off),
    // penalty, total: a phone shows the first two and the last two.
    html += tableHtml(tables.front().grid, QStringLiteral("st"));
    for (std::size_t more = 1; more < tables.size(); ++more)
        html += QStringLiteral("<h3 id=\"missing\">%1</h3>").arg(esc(tables[more].title)) +
                tableHtml(tables[more].grid);
    if (!standings.teams.isEmpty())
        html += QStringLiteral("<h3 id=\"teams\">%1</h3>").arg(esc(ScorePrintouts::teamsTitle())) +
                tableHtml(ScorePrintouts::teams(standings, contest).front().grid);
    return html + QStringLiteral("</section>");
}

// Each round with a score, heat by heat; the latest round is open, the
// others open on a tap (and all of them on paper).
QString roundScoresPart(const Standings& standings, const GeneratedContest& contest) {
    const std::vector<ScoreTable> rounds = ScorePrintouts::rounds(standings, contest);
    if (rounds.empty())
        return {};
    QString html = QStringLiteral("<section id=\"round-scores\"><h2>Round scores</h2>");
    for (std::size_t at = 0; at < rounds.size(); ++at)
        html += QStringLiteral("<details class=\"round\"%1><summary>%2</summary>%3</details>")
                    .arg(at + 1 == rounds.size() ? QStringLiteral(" open") : QString(),
                         esc(rounds[at].title), tableHtml(rounds[at].grid));
    return html + QStringLiteral("</section>");
}

QString rulesPart(const QStringList& facts) {
    QString html = QStringLiteral("<section id=\"rules\"><h2>Rules and fairness</h2><ul class=\"facts\">");
    for (const QString& fact : facts)
        html += QStringLiteral("<li>%1</li>").arg(esc(fact));
    return html + QStringLiteral("</ul></section>");
}

// The draw for the page's script: the pilots, who flies, every heat's
// places and the timekeepers and scores when there are any.
QByteArray dataPart(const ContestPageInput& input, const ContestSchedule& schedule) {
    const GeneratedContest& contest = *input.drawn;
    QJsonArray pilots;
    QJsonArray flies;
    const QList<int> flying = schedule.pilotsByNumber();
    for (int pilot = 0; pilot < contest.pilotCount(); ++pilot) {
        const PilotRecord& record = contest.pilots[pilot];
        pilots.append(QJsonArray{record.name, record.frequency, record.zone});
        flies.append(flying.contains(pilot) ? 1 : 0);
    }
    const auto places = [&](const auto& at) {
        QJsonArray rounds;
        for (int round = 1; round <= schedule.rounds(); ++round) {
            QJsonArray heats;
            for (int heat = 1; heat <= schedule.heats(); ++heat) {
                QJsonArray slots;
                for (int slot = 1; slot <= contest.matrix.slotsPerHeat(); ++slot)
                    slots.append(at(round, heat, slot));
                heats.append(slots);
            }
            rounds.append(heats);
        }
        return rounds;
    };
    QJsonObject data{
        {QStringLiteral("heats"), schedule.heats()},
        {QStringLiteral("calls"), schedule.calls()},
        {QStringLiteral("pilots"), pilots},
        {QStringLiteral("flies"), flies},
        {QStringLiteral("draw"), places([&](int r, int h, int s) { return schedule.pilotAt(r, h, s); })},
    };
    if (schedule.hasTimekeepers())
        data.insert(QStringLiteral("timers"),
                    places([&](int r, int h, int s) { return schedule.timekeeperAt(r, h, s); }));
    if (input.standings != nullptr) {
        QJsonArray scores;
        for (int pilot = 0; pilot < contest.pilotCount(); ++pilot) {
            QJsonArray rounds;
            const PilotStanding* standing = input.standings->standingOf(pilot);
            for (int round = 1; round <= schedule.rounds(); ++round)
                rounds.append(standing != nullptr
                                  ? ScorePrintouts::scoreText(*input.standings, *standing, round)
                                  : QString());
            scores.append(rounds);
        }
        data.insert(QStringLiteral("scores"), scores);
    }
    // No "<" at all in the script element: a name holding "</script>" or
    // "<!--" cannot end it early or change how it is read.
    return QJsonDocument(data).toJson(QJsonDocument::Compact).replace("<", "\\u003c");
}

} // namespace

QString ContestPage::escaped(const QString& text) {
    return text.toHtmlEscaped();
}

QByteArray ContestPage::html(const ContestPageInput& input) {
    static const GeneratedContest none;
    const GeneratedContest& drawn = input.drawn != nullptr ? *input.drawn : none;
    const ContestSchedule schedule(drawn);
    QString page = QStringLiteral(
                       "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                       "<title>%1</title><style>")
                       .arg(esc(input.info.name.trimmed().isEmpty() ? QStringLiteral("Contest")
                                                                    : input.info.name));
    page += QString::fromUtf8(Style);
    page += QStringLiteral("</style></head><body>");
    page += headerPart(input);
    page += navPart(input.standings != nullptr);
    page += QStringLiteral("<main>");
    page += findPart();
    // Once there are results they are what most readers come for.
    if (input.standings != nullptr) {
        page += standingsPart(*input.standings, drawn);
        page += roundScoresPart(*input.standings, drawn);
    }
    page += drawPart(schedule);
    page += rulesPart(input.facts);
    page += QStringLiteral("</main><footer><p>Made with Rostrix V2.</p></footer>");
    QByteArray bytes = page.toUtf8();
    bytes += "<script type=\"application/json\" id=\"contest-data\">";
    bytes += dataPart(input, schedule);
    bytes += "</script><script>";
    bytes += Script;
    bytes += "</script></body></html>\n";
    return bytes;
}

} // namespace rostrix
