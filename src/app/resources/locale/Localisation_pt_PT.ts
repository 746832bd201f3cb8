<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>Localisation</name>
    <message id="signing_in">
        <source>Signing in…</source>
        <translation>A iniciar sessão…</translation>
    </message>
    <message id="loading">
        <source>Loading…</source>
        <translation>A carregar…</translation>
    </message>
    <message id="login_email">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="login_password">
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message id="sign_in">
        <source>SIGN IN</source>
        <translation>INICIAR SESSÃO</translation>
    </message>
    <message id="auto_sign_in">
        <source>Sign in automatically</source>
        <translation>Iniciar sessão automaticamente</translation>
    </message>
    <message id="demo_account">
        <source>Try the demo account</source>
        <translation>Experimentar a conta de demonstração</translation>
    </message>
    <message id="privacy_policy">
        <source>Privacy Policy</source>
        <translation>Política de privacidade</translation>
    </message>
    <message id="app_version">
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message id="back">
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message id="check_internet_connection">
        <source>Please check your internet connection.</source>
        <translation>Verifique a sua ligação à Internet.</translation>
    </message>
    <message id="application_can_not_detect_connection">
        <source>The application cannot detect an internet connection.</source>
        <translation>A aplicação não deteta uma ligação à Internet.</translation>
    </message>
    <message id="error_loading_data">
        <source>Error loading data.</source>
        <translation>Erro ao carregar os dados.</translation>
    </message>
    <message id="error_loading_data_try_again">
        <source>Error loading data. Please try again.</source>
        <translation>Erro ao carregar os dados. Tente novamente.</translation>
    </message>
    <message id="location_summary">
        <source>Location Summary</source>
        <translation>Resumo do local</translation>
    </message>
    <message id="summary">
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message id="pending_invoices">
        <source>Pending invoices</source>
        <translation>Faturas pendentes</translation>
    </message>
    <message id="no_pending_invoices">
        <source>No pending invoices.</source>
        <translation>Não há faturas pendentes.</translation>
    </message>
    <message id="pending_invoices_not_loaded">
        <source>Could not load the pending invoices.</source>
        <translation>Não foi possível carregar as faturas pendentes.</translation>
    </message>
    <message id="without_tags">
        <source>Without tags</source>
        <translation>Sem etiquetas</translation>
    </message>
    <message id="projections">
        <source>Projection</source>
        <translation>Projeção</translation>
    </message>
    <message id="on_date">
        <source>On date</source>
        <translation>Na data</translation>
    </message>
    <message id="mtd">
        <source>MTD</source>
        <translation>Mês até à data</translation>
    </message>
    <message id="ytd">
        <source>YTD</source>
        <translation>Ano até à data</translation>
    </message>
    <message id="last_year">
        <source>Last year</source>
        <translation>Ano anterior</translation>
    </message>
    <message id="percent_change">
        <source>% Change</source>
        <translation>% Variação</translation>
    </message>
    <message id="date">
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message id="thousands">
        <source>Thousands</source>
        <translation>Milhares</translation>
    </message>
    <message id="chart_max">
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message id="chart_min">
        <source>Min</source>
        <translation>Mín.</translation>
    </message>
    <message id="chart_avg">
        <source>Avg</source>
        <translation>Méd.</translation>
    </message>
    <message id="pool_margin">
        <source>Pool Margin</source>
        <translation>Margem agregada</translation>
    </message>
    <message id="price">
        <source>Price</source>
        <translation>Preço</translation>
    </message>
    <message id="store_kpi_title">
        <source>Store</source>
        <translation>Loja</translation>
    </message>
    <message id="fuel_kpi_title">
        <source>Fuel</source>
        <translation>Combustível</translation>
    </message>
    <message id="profit_projection_title">
        <source>Profit projection</source>
        <translation>Projeção de lucro</translation>
    </message>
    <message id="gpm">
        <source>GPM</source>
        <translation>Margem bruta</translation>
    </message>
    <message id="inventory">
        <source>Inventory</source>
        <translation>Inventário</translation>
    </message>
    <message id="inventory_over_short">
        <source>Inventory over/short</source>
        <translation>Sobras/faltas</translation>
    </message>
    <message id="store">
        <source>Store</source>
        <translation>Loja</translation>
    </message>
    <message id="fuel">
        <source>Fuel</source>
        <translation>Combustível</translation>
    </message>
    <message id="vip">
        <source>VIP</source>
        <translation>VIP</translation>
    </message>
    <message id="allowance">
        <source>Allowance</source>
        <translation>Bonificação</translation>
    </message>
    <message id="total_profit">
        <source>Total profit</source>
        <translation>Lucro total</translation>
    </message>
    <message id="fuel_volume">
        <source>Gallons</source>
        <translation>Galões</translation>
    </message>
    <message id="profit">
        <source>Profit</source>
        <translation>Lucro</translation>
    </message>
    <message id="merchandise_invoices">
        <source>Merchandise Invoices</source>
        <translation>Faturas de mercadoria</translation>
    </message>
    <message id="fuel_invoices">
        <source>Fuel Invoices</source>
        <translation>Faturas de combustível</translation>
    </message>
    <message id="receive_purchases">
        <source>Receive Purchases</source>
        <translation>Receber compras</translation>
    </message>
    <message id="expense_invoices">
        <source>Expense Invoices</source>
        <translation>Faturas de despesas</translation>
    </message>
    <message id="lottery_invoices">
        <source>Lottery Invoices</source>
        <translation>Faturas de lotaria</translation>
    </message>
    <message id="sales">
        <source>Sales</source>
        <translation>Vendas</translation>
    </message>
    <message id="price_report">
        <source>Price Report</source>
        <translation>Relatório de preços</translation>
    </message>
    <message id="store_sales_history">
        <source>Store Sales History</source>
        <translation>Histórico de vendas da loja</translation>
    </message>
    <message id="gpm_progress">
        <source>Gross Profit Margin</source>
        <translation>Margem de lucro bruto</translation>
    </message>
    <message id="pool_margin_progress">
        <source>Pool Margin</source>
        <translation>Margem agregada</translation>
    </message>
    <message id="fuel_sales_history">
        <source>Fuel Sales History</source>
        <translation>Histórico de vendas de combustível</translation>
    </message>
    <message id="fuel_profit_progress">
        <source>Fuel Profit</source>
        <translation>Lucro de combustível</translation>
    </message>
    <message id="vip_report">
        <source>VIP Report</source>
        <translation>Relatório VIP</translation>
    </message>
    <message id="inventory_adjustment_history">
        <source>Inventory Adjustment History</source>
        <translation>Histórico de ajustes de inventário</translation>
    </message>
    <message id="store_profit_by_category">
        <source>Store Profit by Category</source>
        <translation>Lucro da loja por categoria</translation>
    </message>
    <message id="inventory_level_by_category">
        <source>Inventory Level by Category</source>
        <translation>Nível de inventário por categoria</translation>
    </message>
    <message id="item_sales_by_tags">
        <source>Item Sales by Tags</source>
        <translation>Vendas de artigos por etiqueta</translation>
    </message>
    <message id="price_history">
        <source>Price History</source>
        <translation>Histórico de preços</translation>
    </message>
    <message id="shift_n">
        <source>Shift</source>
        <translation>Turno</translation>
    </message>
    <message id="last_30_days">
        <source>Last 30 Days</source>
        <translation>Últimos 30 dias</translation>
    </message>
    <message id="last_month">
        <source>Last Month</source>
        <translation>Mês passado</translation>
    </message>
    <message id="mtd_last_year">
        <source>MTD, Last Year</source>
        <translation>Mês até à data, ano anterior</translation>
    </message>
    <message id="last_30_days_last_year">
        <source>Last 30 Days, Last Year</source>
        <translation>Últimos 30 dias, ano anterior</translation>
    </message>
    <message id="last_month_last_year">
        <source>Last Month, Last Year</source>
        <translation>Mês passado, ano anterior</translation>
    </message>
    <message id="ytd_last_year">
        <source>YTD, Last Year</source>
        <translation>Ano até à data, ano anterior</translation>
    </message>
    <message id="vip_loads">
        <source>Loads</source>
        <translation>Cargas</translation>
    </message>
    <message id="vip_gallons">
        <source>Gallons</source>
        <translation>Galões</translation>
    </message>
    <message id="vip_amount">
        <source>VIP</source>
        <translation>VIP</translation>
    </message>
    <message id="vip_allowance">
        <source>Allowance</source>
        <translation>Bonificação</translation>
    </message>
    <message id="adjustment_counted">
        <source>Counted</source>
        <translation>Contado</translation>
    </message>
    <message id="adjustment_book">
        <source>Book</source>
        <translation>Contabilístico</translation>
    </message>
    <message id="adjustment_over_short">
        <source>Over / Short</source>
        <translation>Excedente / Falta</translation>
    </message>
    <message id="profit_pie">
        <source>Profit</source>
        <translation>Lucro</translation>
    </message>
    <message id="loss_pie">
        <source>Loss</source>
        <translation>Prejuízo</translation>
    </message>
    <message id="no_report_data">
        <source>No data for this report</source>
        <translation>Sem dados para este relatório</translation>
    </message>
    <message id="last_7_days">
        <source>Last 7 Days</source>
        <translation>Últimos 7 dias</translation>
    </message>
    <message id="last_90_days">
        <source>Last 90 Days</source>
        <translation>Últimos 90 dias</translation>
    </message>
    <message id="all_days">
        <source>All Days</source>
        <translation>Todos os dias</translation>
    </message>
    <message id="by_month">
        <source>By Month</source>
        <translation>Por mês</translation>
    </message>
    <message id="gallons_unit">
        <source>gal</source>
        <translation>gal</translation>
    </message>
    <message id="retail_price">
        <source>Retail</source>
        <translation>Preço de venda</translation>
    </message>
    <message id="cost_price">
        <source>Cost</source>
        <translation>Custo</translation>
    </message>
    <message id="competitors">
        <source>Competitors</source>
        <translation>Concorrentes</translation>
    </message>
    <message id="price_change">
        <source>Change</source>
        <translation>Variação</translation>
    </message>
    <message id="fuel_grade">
        <source>Grade</source>
        <translation>Tipo</translation>
    </message>
    <message id="updated_at">
        <source>Updated</source>
        <translation>Atualizado</translation>
    </message>
    <message id="price_book">
        <source>Price Book</source>
        <translation>Tabela de preços</translation>
    </message>
    <message id="pricebook_items">
        <source>Items</source>
        <translation>Artigos</translation>
    </message>
    <message id="pricebook_item">
        <source>Item</source>
        <translation>Artigo</translation>
    </message>
    <message id="pricebook_search_prompt">
        <source>Search by name or code</source>
        <translation>Pesquisar por nome ou código</translation>
    </message>
    <message id="pricebook_no_items">
        <source>No items found.</source>
        <translation>Nenhum artigo encontrado.</translation>
    </message>
    <message id="pricebook_nothing_to_show">
        <source>Nothing to show yet.</source>
        <translation>Ainda não há nada para mostrar.</translation>
    </message>
    <message id="search_failed">
        <source>Could not search the price book. The item may exist.</source>
        <translation>Não foi possível pesquisar a tabela de preços. O artigo pode existir.</translation>
    </message>
    <message id="error_save_item">
        <source>Could not save the item.</source>
        <translation>Não foi possível guardar o artigo.</translation>
    </message>
    <message id="item_changes_not_saved">
        <source>Not every change was taken.</source>
        <translation>Nem todas as alterações foram aceites.</translation>
    </message>
    <message id="code_check_failed">
        <source>Could not check the code.</source>
        <translation>Não foi possível verificar o código.</translation>
    </message>
    <message id="incorrect_min_max_retail">
        <source>The maximum retail is below the minimum retail.</source>
        <translation>O preço máximo é inferior ao preço mínimo.</translation>
    </message>
    <message id="current_retail_validation_error">
        <source>The current retail should be between %1 and %2.</source>
        <translation>O preço atual deveria estar entre %1 e %2.</translation>
    </message>
    <message id="recommended_retail_validation_error">
        <source>The recommended retail should be between %1 and %2.</source>
        <translation>O preço recomendado deveria estar entre %1 e %2.</translation>
    </message>
    <message id="upc">
        <source>UPC</source>
        <translation>UPC</translation>
    </message>
    <message id="ean13">
        <source>EAN-13</source>
        <translation>EAN-13</translation>
    </message>
    <message id="ean8">
        <source>EAN-8</source>
        <translation>EAN-8</translation>
    </message>
    <message id="item_name">
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message id="item_crname">
        <source>Register description</source>
        <translation>Descrição na caixa</translation>
    </message>
    <message id="item_plu">
        <source>PLU</source>
        <translation>PLU</translation>
    </message>
    <message id="item_current_retail">
        <source>Current retail</source>
        <translation>Preço atual</translation>
    </message>
    <message id="item_min_retail">
        <source>Min retail</source>
        <translation>Preço mín.</translation>
    </message>
    <message id="item_max_retail">
        <source>Max retail</source>
        <translation>Preço máx.</translation>
    </message>
    <message id="item_recommended_retail">
        <source>Recommended retail</source>
        <translation>Preço recomendado</translation>
    </message>
    <message id="item_department">
        <source>Department</source>
        <translation>Departamento</translation>
    </message>
    <message id="item_category">
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message id="item_none_chosen">
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message id="item_save">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="item_count">
        <source>Count</source>
        <translation>Contagem</translation>
    </message>
    <message id="item_shelf_tags">
        <source>Shelf tag</source>
        <translation>Etiqueta</translation>
    </message>
    <message id="item_new">
        <source>New item</source>
        <translation>Artigo novo</translation>
    </message>
    <message id="camera_access_denied">
        <source>Camera access is off. Tap to close.</source>
        <translation>O acesso à câmara está desativado. Toque para fechar.</translation>
    </message>
    <message id="journal_no_results">
        <source>No Results Found.</source>
        <translation>Nenhum resultado encontrado.</translation>
    </message>
    <message id="journal_no_results_detail">
        <source>This may indicate no events for the filters applied, or Krevlin solution was not enabled during selected period.</source>
        <translation>Pode não haver eventos para os filtros aplicados, ou a solução Krevlin não estava ativa no período escolhido.</translation>
    </message>
    <message id="journal_not_loaded">
        <source>Could not load the journal. Pull down to try again.</source>
        <translation>Não foi possível carregar o diário. Puxe para baixo para tentar de novo.</translation>
    </message>
    <message id="journal_today">
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message id="journal_yesterday">
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
    <message id="journal_last_7_days">
        <source>Last 7 Days</source>
        <translation>Últimos 7 dias</translation>
    </message>
    <message id="journal_mtd">
        <source>MTD</source>
        <translation>Mês</translation>
    </message>
    <message id="journal_filter">
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message id="journal_all_events">
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message id="journal_voids_cancels">
        <source>Voids / Cancels</source>
        <translation>Anulações</translation>
    </message>
    <message id="journal_refunds">
        <source>Refunds</source>
        <translation>Reembolsos</translation>
    </message>
    <message id="journal_no_sale">
        <source>No Sale</source>
        <translation>Sem venda</translation>
    </message>
    <message id="journal_discounts">
        <source>Discounts</source>
        <translation>Descontos</translation>
    </message>
    <message id="journal_direct_dep_sales">
        <source>Direct Dept. Sales</source>
        <translation>Vendas diretas</translation>
    </message>
    <message id="journal_age_restrictions">
        <source>Age Restrictions</source>
        <translation>Controlo de idade</translation>
    </message>
    <message id="journal_cash_control">
        <source>Cash Control</source>
        <translation>Controlo de numerário</translation>
    </message>
    <message id="journal_payments_control">
        <source>Payments Control</source>
        <translation>Controlo de pagamentos</translation>
    </message>
    <message id="journal_fda">
        <source>Food Stamps</source>
        <translation>Senhas de alimentação</translation>
    </message>
    <message id="journal_no_event">
        <source>No Event</source>
        <translation>Sem evento</translation>
    </message>
    <message id="journal_filter_title">
        <source>Journal Filter</source>
        <translation>Filtro do diário</translation>
    </message>
    <message id="journal_period">
        <source>Period</source>
        <translation>Período</translation>
    </message>
    <message id="journal_from">
        <source>From</source>
        <translation>De</translation>
    </message>
    <message id="journal_to">
        <source>To</source>
        <translation>Até</translation>
    </message>
    <message id="journal_events">
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message id="journal_pos_code">
        <source>POS Code</source>
        <translation>Código POS</translation>
    </message>
    <message id="journal_amount">
        <source>Sale Amount</source>
        <translation>Valor da venda</translation>
    </message>
    <message id="journal_min">
        <source>Min</source>
        <translation>Mín.</translation>
    </message>
    <message id="journal_max">
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message id="journal_department">
        <source>Department</source>
        <translation>Departamento</translation>
    </message>
    <message id="journal_employee">
        <source>Employee</source>
        <translation>Funcionário</translation>
    </message>
    <message id="journal_reset">
        <source>RESET</source>
        <translation>REPOR</translation>
    </message>
    <message id="journal_apply">
        <source>APPLY</source>
        <translation>APLICAR</translation>
    </message>
    <message id="journal_search">
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message id="krv_promo_title">
        <source>Loss prevention</source>
        <translation>Prevenção de perdas</translation>
    </message>
    <message id="krv_promo_text">
        <source>Watch every sale with its video: the POS journal is part of the Krevlin product, which this account does not use yet.</source>
        <translation>Cada venda com o seu vídeo: o diário POS faz parte do produto Krevlin, que esta conta ainda não usa.</translation>
    </message>
    <message id="week_n">
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message id="fuel_invoices_list">
        <source>Fuel Invoices</source>
        <translation>Faturas de combustível</translation>
    </message>
    <message id="bols_list">
        <source>Bills of Lading</source>
        <translation>Guias de remessa</translation>
    </message>
    <message id="credit_card_statements">
        <source>Credit Card Statements</source>
        <translation>Extratos de cartões</translation>
    </message>
    <message id="bol_n">
        <source>BOL #</source>
        <translation>Guia n.º </translation>
    </message>
    <message id="inv_n">
        <source>Inv #</source>
        <translation>Fat. n.º </translation>
    </message>
    <message id="batch_n">
        <source>Batch #</source>
        <translation>Lote n.º </translation>
    </message>
    <message id="due">
        <source>Due</source>
        <translation>Vence</translation>
    </message>
    <message id="loading_data">
        <source>Loading data…</source>
        <translation>A carregar dados…</translation>
    </message>
    <message id="image_deleted">
        <source>Page deleted</source>
        <translation>Página eliminada</translation>
    </message>
    <message id="image_delete_fault">
        <source>The page could not be deleted</source>
        <translation>Não foi possível eliminar a página</translation>
    </message>
    <message id="fd_bol">
        <source>BOL</source>
        <translation>Guia</translation>
    </message>
    <message id="fd_order">
        <source>Order</source>
        <translation>Encomenda</translation>
    </message>
    <message id="fd_invoice">
        <source>Invoice</source>
        <translation>Fatura</translation>
    </message>
    <message id="fd_city">
        <source>City</source>
        <translation>Cidade</translation>
    </message>
    <message id="fd_terminal">
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message id="fd_vendor">
        <source>Vendor</source>
        <translation>Fornecedor</translation>
    </message>
    <message id="fd_bill_to">
        <source>Bill to</source>
        <translation>Faturar a</translation>
    </message>
    <message id="fd_volume">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="fd_total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="fd_balance_due">
        <source>Balance due</source>
        <translation>Saldo em dívida</translation>
    </message>
    <message id="fd_ar_date">
        <source>A/R date</source>
        <translation>Data de crédito</translation>
    </message>
    <message id="fd_batch">
        <source>Batch</source>
        <translation>Lote</translation>
    </message>
    <message id="fd_state">
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message id="fd_gross">
        <source>Gross</source>
        <translation>Bruto</translation>
    </message>
    <message id="fd_fee">
        <source>Fee</source>
        <translation>Comissão</translation>
    </message>
    <message id="fd_net">
        <source>Net</source>
        <translation>Líquido</translation>
    </message>
    <message id="pending">
        <source>Pending</source>
        <translation>Pendentes</translation>
    </message>
    <message id="accepted">
        <source>Accepted</source>
        <translation>Aceites</translation>
    </message>
    <message id="shifts_list">
        <source>Shifts</source>
        <translation>Turnos</translation>
    </message>
    <message id="shift_was_not_accepted">
        <source>Shift was not accepted</source>
        <translation>O turno não foi aceite</translation>
    </message>
    <message id="total_fuel">
        <source>Total Fuel</source>
        <translation>Total combustível</translation>
    </message>
    <message id="net_dpt_sales">
        <source>Net Department Sales</source>
        <translation>Vendas líquidas por departamento</translation>
    </message>
    <message id="lottery_net_sales">
        <source>Lottery Net Sales</source>
        <translation>Vendas líquidas de lotaria</translation>
    </message>
    <message id="total_sales">
        <source>Total Sales</source>
        <translation>Vendas totais</translation>
    </message>
    <message id="total_other_revenue">
        <source>Total Other Revenue</source>
        <translation>Total de outras receitas</translation>
    </message>
    <message id="car_wash">
        <source>Car Wash</source>
        <translation>Lavagem auto</translation>
    </message>
    <message id="cash_register_shifts">
        <source>Cash Register Shifts</source>
        <translation>Turnos de caixa</translation>
    </message>
    <message id="shift_start">
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message id="shift_end">
        <source>End</source>
        <translation>Fim</translation>
    </message>
    <message id="shift_number">
        <source>Shift #</source>
        <translation>Turno n.º</translation>
    </message>
    <message id="no_shifts">
        <source>No shifts</source>
        <translation>Sem turnos</translation>
    </message>
    <message id="shift_report">
        <source>Shift Report</source>
        <translation>Relatório do turno</translation>
    </message>
    <message id="fuel_products">
        <source>Fuel</source>
        <translation>Combustível</translation>
    </message>
    <message id="column_price">
        <source>Price</source>
        <translation>Preço</translation>
    </message>
    <message id="column_volume">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="column_sales">
        <source>Sales</source>
        <translation>Vendas</translation>
    </message>
    <message id="column_count">
        <source>Count</source>
        <translation>Quantidade</translation>
    </message>
    <message id="column_amount">
        <source>Amount</source>
        <translation>Montante</translation>
    </message>
    <message id="column_gpm">
        <source>GPM</source>
        <translation>MBL</translation>
    </message>
    <message id="column_profit">
        <source>Profit</source>
        <translation>Lucro</translation>
    </message>
    <message id="sales_summary">
        <source>Sales Summary</source>
        <translation>Resumo de vendas</translation>
    </message>
    <message id="credit_sales">
        <source>Credit Sales</source>
        <translation>Vendas a crédito</translation>
    </message>
    <message id="other_sales">
        <source>Other Sales</source>
        <translation>Outras vendas</translation>
    </message>
    <message id="miscellaneous_summary">
        <source>Miscellaneous</source>
        <translation>Diversos</translation>
    </message>
    <message id="department_sales">
        <source>Department Sales</source>
        <translation>Vendas por departamento</translation>
    </message>
    <message id="shift_accept">
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message id="shift_reject">
        <source>Reject</source>
        <translation>Rejeitar</translation>
    </message>
    <message id="shift_undo">
        <source>Undo</source>
        <translation>Anular decisão</translation>
    </message>
    <message id="shift_number_caption">
        <source>Shift Number</source>
        <translation>Número do turno</translation>
    </message>
    <message id="shift_date_caption">
        <source>Shift Date</source>
        <translation>Data do turno</translation>
    </message>
    <message id="reject_comment_caption">
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
    <message id="transactions">
        <source>Transactions</source>
        <translation>Transações</translation>
    </message>
    <message id="inventory_sh">
        <source>Inventory</source>
        <translation>Inventário</translation>
    </message>
    <message id="purch">
        <source>Purch</source>
        <translation>Compras</translation>
    </message>
    <message id="no_data">
        <source>No data</source>
        <translation>Sem dados</translation>
    </message>
    <message id="updating">
        <source>Updating…</source>
        <translation>A atualizar…</translation>
    </message>
    <message id="locations_title">
        <source>Locations</source>
        <translation>Locais</translation>
    </message>
    <message id="search_locations">
        <source>Search locations</source>
        <translation>Pesquisar locais</translation>
    </message>
    <message id="totals">
        <source>Totals</source>
        <translation>Totais</translation>
    </message>
    <message id="location_info">
        <source>Location Info</source>
        <translation>Dados do local</translation>
    </message>
    <message id="link_contact">
        <source>Link a contact</source>
        <translation>Associar um contacto</translation>
    </message>
    <message id="link_contact_message">
        <source>Keep people you call about this location at hand</source>
        <translation>Tenha à mão as pessoas a quem liga sobre este local</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="fuel_inventory">
        <source>Fuel Inventory</source>
        <translation>Inventário de combustível</translation>
    </message>
    <message id="max">
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message id="inventory_column">
        <source>Inventory</source>
        <translation>Inventário</translation>
    </message>
    <message id="delivery_column">
        <source>Delivery</source>
        <translation>Entrega</translation>
    </message>
    <message id="fuel_orders_strip">
        <source>Gasoline orders</source>
        <translation>Encomendas de combustível</translation>
    </message>
    <message id="reload_before_saving">
        <source>These figures belong to another location or date. Reload before saving.</source>
        <translation>Estes valores pertencem a outro local ou data. Recarregue antes de guardar.</translation>
    </message>
    <message id="save_error_occurred">
        <source>An error occurred while saving.</source>
        <translation>Ocorreu um erro ao guardar.</translation>
    </message>
    <message id="inventory_date">
        <source>Inventory:</source>
        <translation>Inventário:</translation>
    </message>
    <message id="run_out_date">
        <source>Runs out:</source>
        <translation>Esgota:</translation>
    </message>
    <message id="volume_heading">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="inches_heading">
        <source>Inches</source>
        <translation>Polegadas</translation>
    </message>
    <message id="numerator_heading">
        <source>Num.</source>
        <translation>Num.</translation>
    </message>
    <message id="denominator_heading">
        <source>Den.</source>
        <translation>Den.</translation>
    </message>
    <message id="save_readings">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="recent_loads">
        <source>Recent Loads</source>
        <translation>Entregas recentes</translation>
    </message>
    <message id="no_recent_loads">
        <source>No recent loads</source>
        <translation>Sem entregas recentes</translation>
    </message>
    <message id="invoice_n">
        <source>Invoice #</source>
        <translation>Fatura n.º </translation>
    </message>
    <message id="new_invoice">
        <source>New Invoice</source>
        <translation>Nova fatura</translation>
    </message>
    <message id="select_MOP">
        <source>Select Method of Payment</source>
        <translation>Selecione o método de pagamento</translation>
    </message>
    <message id="document_saved_successfully">
        <source>The document was saved.</source>
        <translation>O documento foi guardado.</translation>
    </message>
    <message id="document_not_loaded">
        <source>The document is not loaded. Refresh before saving.</source>
        <translation>O documento não está carregado. Atualize antes de guardar.</translation>
    </message>
    <message id="all_fields_required">
        <source>All fields are required. Please, fill all fields and attach at least one image.</source>
        <translation>Todos os campos são obrigatórios. Preencha todos e anexe pelo menos uma imagem.</translation>
    </message>
    <message id="doc_vendor">
        <source>Vendor</source>
        <translation>Fornecedor</translation>
    </message>
    <message id="doc_document_number">
        <source>Document Number</source>
        <translation>Número do documento</translation>
    </message>
    <message id="doc_expense_category">
        <source>Expense Category</source>
        <translation>Categoria de despesa</translation>
    </message>
    <message id="doc_total_cost">
        <source>Total Cost</source>
        <translation>Custo total</translation>
    </message>
    <message id="doc_method_of_payment">
        <source>Method of Payment</source>
        <translation>Método de pagamento</translation>
    </message>
    <message id="doc_check_number">
        <source>Check Number</source>
        <translation>Número do cheque</translation>
    </message>
    <message id="doc_comments">
        <source>Comments</source>
        <translation>Comentários</translation>
    </message>
    <message id="doc_comment_prompt">
        <source>Write a comment</source>
        <translation>Escreva um comentário</translation>
    </message>
    <message id="doc_send">
        <source>SEND</source>
        <translation>ENVIAR</translation>
    </message>
    <message id="doc_save">
        <source>SAVE</source>
        <translation>GUARDAR</translation>
    </message>
    <message id="list">
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message id="order_date">
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message id="confirmation_number">
        <source>Confirmation</source>
        <translation>Confirmação</translation>
    </message>
    <message id="order_status">
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message id="fo_date">
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message id="fo_shift">
        <source>Shift</source>
        <translation>Turno</translation>
    </message>
    <message id="fo_status">
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message id="fo_confirmation">
        <source>Confirmation no.</source>
        <translation>N.º de confirmação</translation>
    </message>
    <message id="fo_products">
        <source>Products</source>
        <translation>Produtos</translation>
    </message>
    <message id="fo_total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="daily_entry">
        <source>Daily entry</source>
        <translation>Registo diário</translation>
    </message>
    <message id="fuel_sales">
        <source>Fuel sales</source>
        <translation>Vendas de combustível</translation>
    </message>
    <message id="store_sales">
        <source>Store sales</source>
        <translation>Vendas da loja</translation>
    </message>
    <message id="fuel_sales_data_entry">
        <source>Fuel Sales Entry</source>
        <translation>Registo de vendas de combustível</translation>
    </message>
    <message id="store_sales_data_entry">
        <source>Store Sales</source>
        <translation>Vendas da loja</translation>
    </message>
    <message id="invalid_number">
        <source>Enter a number.</source>
        <translation>Introduza um número.</translation>
    </message>
    <message id="de_date">
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message id="de_shift">
        <source>Shift</source>
        <translation>Turno</translation>
    </message>
    <message id="de_volume">
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message id="de_retail">
        <source>Retail</source>
        <translation>Preço</translation>
    </message>
    <message id="de_amount">
        <source>Amount</source>
        <translation>Montante</translation>
    </message>
    <message id="de_ss_volume">
        <source>SS volume</source>
        <translation>Volume SS</translation>
    </message>
    <message id="de_ss_amount">
        <source>SS amount</source>
        <translation>Montante SS</translation>
    </message>
    <message id="de_adjustment">
        <source>Adjustment</source>
        <translation>Ajuste</translation>
    </message>
    <message id="de_save">
        <source>SAVE</source>
        <translation>GUARDAR</translation>
    </message>
    <message id="ss_grocery_non_tax">
        <source>Grocery, non-taxable</source>
        <translation>Mercearia isenta</translation>
    </message>
    <message id="ss_grocery_tax">
        <source>Grocery, taxable</source>
        <translation>Mercearia tributável</translation>
    </message>
    <message id="ss_total_store">
        <source>Store total</source>
        <translation>Total da loja</translation>
    </message>
    <message id="ss_taxes">
        <source>Taxes</source>
        <translation>Impostos</translation>
    </message>
    <message id="ss_total_sales">
        <source>Total sales</source>
        <translation>Vendas totais</translation>
    </message>
    <message id="ss_sales">
        <source>Sales</source>
        <translation>Vendas</translation>
    </message>
    <message id="ss_refunds">
        <source>Refunds</source>
        <translation>Reembolsos</translation>
    </message>
    <message id="ss_net_sales">
        <source>Net sales</source>
        <translation>Vendas líquidas</translation>
    </message>
    <message id="drawer_try_it">
        <source>Try it</source>
        <translation>Experimente</translation>
    </message>
    <message id="drawer_scan_barcode">
        <source>Scan Barcode</source>
        <translation>Ler código</translation>
    </message>
    <message id="drawer_shelf_tags">
        <source>Shelf Tags</source>
        <translation>Etiquetas de prateleira</translation>
    </message>
    <message id="drawer_inventory_count">
        <source>Inventory Count</source>
        <translation>Contagem de inventário</translation>
    </message>
    <message id="drawer_documents">
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message id="drawer_loss_prevention">
        <source>Loss Prevention</source>
        <translation>Prevenção de perdas</translation>
    </message>
    <message id="drawer_live_cameras">
        <source>Live Cameras</source>
        <translation>Câmaras em direto</translation>
    </message>
    <message id="drawer_pos_journal">
        <source>POS Journal</source>
        <translation>Diário do POS</translation>
    </message>
    <message id="drawer_ordering">
        <source>Ordering</source>
        <translation>Encomendas</translation>
    </message>
    <message id="drawer_ordering_devices">
        <source>Devices and Orders</source>
        <translation>Dispositivos e encomendas</translation>
    </message>
    <message id="drawer_account">
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message id="drawer_sign_out">
        <source>Sign Out</source>
        <translation>Terminar sessão</translation>
    </message>
    <message id="bar_locations">
        <source>Locations</source>
        <translation>Locais</translation>
    </message>
    <message id="bar_scan">
        <source>Scan</source>
        <translation>Ler</translation>
    </message>
    <message id="bar_documents">
        <source>Documents</source>
        <translation>Documentos</translation>
    </message>
    <message id="bar_inventory_count">
        <source>Count</source>
        <translation>Contagem</translation>
    </message>
    <message id="bar_shelf_tags">
        <source>Shelf Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message id="promo_call_sales">
        <source>Call sales</source>
        <translation>Ligar para vendas</translation>
    </message>
    <message id="promo_chat_sales">
        <source>Chat with sales</source>
        <translation>Conversar com vendas</translation>
    </message>
    <message id="promo_learn_more">
        <source>Learn more</source>
        <translation>Saber mais</translation>
    </message>
    <message id="permission_request_title">
        <source>Permission Required</source>
        <translation>Permissão necessária</translation>
    </message>
    <message id="permission_request_text">
        <source>Your role does not allow this. Send a request to the person who manages roles in your account:</source>
        <translation>A sua função não o permite. Envie um pedido a quem gere as funções da sua conta:</translation>
    </message>
    <message id="permission_close">
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message id="permission_send_request">
        <source>Send Request</source>
        <translation>Enviar pedido</translation>
    </message>
    <message id="permissions_note_title">
        <source>Permissions</source>
        <translation>Permissões</translation>
    </message>
    <message id="permissions_note_text">
        <source>What you see here follows the rights of your role. Ask your account's administrator for more.</source>
        <translation>O que vê aqui segue os direitos da sua função. Peça mais ao administrador da sua conta.</translation>
    </message>
    <message id="permissions_note_dismiss">
        <source>Got it</source>
        <translation>Entendido</translation>
    </message>
    <message id="permissions_note_help">
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message id="guide_left_swipe">
        <source>Swipe from the left edge to open the menu</source>
        <translation>Deslize da margem esquerda para abrir o menu</translation>
    </message>
    <message id="guide_right_swipe">
        <source>Swipe from the right edge to go back</source>
        <translation>Deslize da margem direita para voltar</translation>
    </message>
    <message id="guide_bottom_bar">
        <source>Swipe up or down on the bar to scan</source>
        <translation>Deslize a barra para cima ou baixo para ler</translation>
    </message>
    <message id="cycle_count_title">
        <source>Cycle Count Ticket</source>
        <translation>Talão de contagem</translation>
    </message>
    <message id="cycle_count_upload">
        <source>Upload</source>
        <translation>Enviar</translation>
    </message>
    <message id="cycle_count_search_prompt">
        <source>UPC or item name</source>
        <translation>UPC ou nome do artigo</translation>
    </message>
    <message id="cycle_count_empty">
        <source>Scan or search items to count them.</source>
        <translation>Leia ou pesquise artigos para os contar.</translation>
    </message>
    <message id="cycle_count_no_location">
        <source>Choose a location first.</source>
        <translation>Escolha primeiro um local.</translation>
    </message>
    <message id="cycle_count_entry">
        <source>Entry %1 · total %2</source>
        <translation>Entrada %1 · total %2</translation>
    </message>
    <message id="pick_a_count">
        <source>Pick a Count</source>
        <translation>Escolha uma quantidade</translation>
    </message>
    <message id="done">
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message id="shelf_tags_title">
        <source>Print Shelf Tags</source>
        <translation>Imprimir etiquetas</translation>
    </message>
    <message id="shelf_tags_print">
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message id="shelf_tags_share">
        <source>Share</source>
        <translation>Partilhar</translation>
    </message>
    <message id="shelf_tags_scan">
        <source>Scan</source>
        <translation>Ler</translation>
    </message>
    <message id="shelf_tags_uppercase">
        <source>Upper-case names</source>
        <translation>Nomes em maiúsculas</translation>
    </message>
    <message id="shelf_tags_use_taxes">
        <source>Prices with taxes</source>
        <translation>Preços com impostos</translation>
    </message>
    <message id="shelf_tags_basket_empty">
        <source>Scan or search items to add their tags.</source>
        <translation>Leia ou pesquise artigos para juntar as etiquetas.</translation>
    </message>
    <message id="shelf_tags_failed">
        <source>Could not generate Shelf Tags. Try again later.</source>
        <translation>Não foi possível gerar as etiquetas. Tente mais tarde.</translation>
    </message>
    <message id="brenlo_devices">
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message id="brenlo_current_orders">
        <source>Current orders</source>
        <translation>Pedidos atuais</translation>
    </message>
    <message id="brenlo_no_current_orders">
        <source>No current orders.</source>
        <translation>Sem pedidos atuais.</translation>
    </message>
    <message id="devices_not_loaded">
        <source>Could not load the devices.</source>
        <translation>Não foi possível carregar os dispositivos.</translation>
    </message>
    <message id="orders_not_loaded">
        <source>Could not load the current orders.</source>
        <translation>Não foi possível carregar os pedidos atuais.</translation>
    </message>
    <message id="brenlo_online">
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message id="brenlo_offline">
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message id="brenlo_status_unknown">
        <source>Status unknown</source>
        <translation>Estado desconhecido</translation>
    </message>
    <message id="brenlo_pin">
        <source>PIN: %1</source>
        <translation>PIN: %1</translation>
    </message>
    <message id="brenlo_pos_type">
        <source>POS: %1</source>
        <translation>POS: %1</translation>
    </message>
    <message id="brenlo_app_version">
        <source>App %1</source>
        <translation>App %1</translation>
    </message>
    <message id="brenlo_order_number">
        <source>Order #%1</source>
        <translation>Pedido n.º %1</translation>
    </message>
    <message id="brenlo_payment_status">
        <source>Payment: %1</source>
        <translation>Pagamento: %1</translation>
    </message>
    <message id="brenlo_process_status">
        <source>Status: %1</source>
        <translation>Estado: %1</translation>
    </message>
    <message id="brenlo_promo_title">
        <source>Orders from kiosks and phones</source>
        <translation>Pedidos por quiosques e telemóveis</translation>
    </message>
    <message id="brenlo_promo_text">
        <source>Let customers order at a kiosk or on their phone and see every device and order here. This location has no ordering devices yet.</source>
        <translation>Os clientes encomendam num quiosque ou no telemóvel e aqui vê cada dispositivo e pedido. Este local ainda não tem dispositivos de pedidos.</translation>
    </message>
    <message id="brenlo_promo_call_to_action">
        <source>Talk to us about ordering devices.</source>
        <translation>Fale connosco sobre dispositivos de pedidos.</translation>
    </message>
    <message id="journal_event_subtotal">
        <source>Subtotal</source>
        <translation>Subtotal</translation>
    </message>
    <message id="journal_event_tax">
        <source>Tax</source>
        <translation>Imposto</translation>
    </message>
    <message id="journal_event_fee">
        <source>Fee</source>
        <translation>Taxa</translation>
    </message>
    <message id="journal_event_total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="journal_event_date_time">
        <source>Date / Time</source>
        <translation>Data / Hora</translation>
    </message>
    <message id="journal_event_business_date">
        <source>Business Date</source>
        <translation>Data de negócio</translation>
    </message>
    <message id="journal_event_cashier">
        <source>Cashier</source>
        <translation>Operador de caixa</translation>
    </message>
    <message id="journal_event_register">
        <source>Register</source>
        <translation>Caixa</translation>
    </message>
    <message id="journal_event_till">
        <source>Till</source>
        <translation>Gaveta</translation>
    </message>
    <message id="journal_event_items">
        <source>Items</source>
        <translation>Artigos</translation>
    </message>
    <message id="journal_event_clips">
        <source>Recorded clips</source>
        <translation>Clipes gravados</translation>
    </message>
    <message id="journal_event_camera">
        <source>Camera %1</source>
        <translation>Câmara %1</translation>
    </message>
    <message id="journal_event_show_item">
        <source>Show item</source>
        <translation>Ver artigo</translation>
    </message>
    <message id="journal_event_show_order">
        <source>Show order</source>
        <translation>Ver pedido</translation>
    </message>
    <message id="warning_age_verification">
        <source>Age Verification</source>
        <translation>Verificação de idade</translation>
    </message>
    <message id="warning_discount">
        <source>Discount</source>
        <translation>Desconto</translation>
    </message>
    <message id="warning_cancel">
        <source>Cancel</source>
        <translation>Cancelamento</translation>
    </message>
    <message id="warning_no_sale">
        <source>No-Sale</source>
        <translation>Sem venda</translation>
    </message>
    <message id="warning_void">
        <source>Void</source>
        <translation>Anulação</translation>
    </message>
    <message id="warning_refund">
        <source>Refund</source>
        <translation>Reembolso</translation>
    </message>
    <message id="warning_brenlo_order">
        <source>Brenlo Order</source>
        <translation>Pedido Brenlo</translation>
    </message>
    <message id="BL_ORDER_NOT_FOUND_MESSAGE">
        <source>Order #%1 not found.
This may indicate orders sync issue from location to Cloud, the Order amount change on POS or the Order was created 24+ hours before this event occurred.</source>
        <translation>Pedido n.º %1 não encontrado.
Pode indicar um problema de sincronização dos pedidos do local para a nuvem, uma alteração do valor do pedido no POS ou que o pedido foi criado mais de 24 horas antes deste evento.</translation>
    </message>
    <message id="order_lookup_failed">
        <source>Could not look the order up. Try again.</source>
        <translation>Não foi possível procurar o pedido. Tente novamente.</translation>
    </message>
    <message id="invoice_title">
        <source>Invoice</source>
        <translation>Fatura</translation>
    </message>
    <message id="invoice_new_title">
        <source>New Invoice</source>
        <translation>Nova fatura</translation>
    </message>
    <message id="invoice_vendor">
        <source>Vendor</source>
        <translation>Fornecedor</translation>
    </message>
    <message id="invoice_number">
        <source>Invoice Number</source>
        <translation>Número da fatura</translation>
    </message>
    <message id="invoice_date">
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message id="invoice_search_prompt">
        <source>UPC or name</source>
        <translation>UPC ou nome</translation>
    </message>
    <message id="invoice_total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="invoice_total_qty">
        <source>Cases</source>
        <translation>Caixas</translation>
    </message>
    <message id="invoice_other_charges">
        <source>Other charges</source>
        <translation>Outros encargos</translation>
    </message>
    <message id="invoice_no_lines">
        <source>No lines yet. Scan or search an item.</source>
        <translation>Ainda sem linhas. Leia ou pesquise um artigo.</translation>
    </message>
    <message id="accept">
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message id="reject">
        <source>Reject</source>
        <translation>Rejeitar</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="undo">
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message id="accept_invoice">
        <source>Accept invoice</source>
        <translation>Aceitar fatura</translation>
    </message>
    <message id="accept_invoice_message">
        <source>Receive this invoice into the store's inventory?</source>
        <translation>Receber esta fatura no inventário da loja?</translation>
    </message>
    <message id="reject_invoice">
        <source>Reject invoice</source>
        <translation>Rejeitar fatura</translation>
    </message>
    <message id="reject_invoice_message">
        <source>Delete this pending invoice?</source>
        <translation>Eliminar esta fatura pendente?</translation>
    </message>
    <message id="similar_invoice_found">
        <source>Similar invoice found</source>
        <translation>Fatura semelhante encontrada</translation>
    </message>
    <message id="similar_invoice_found_message">
        <source>An invoice with this number, vendor and date is already pending. It was not saved.</source>
        <translation>Já existe uma fatura pendente com este número, fornecedor e data. Não foi guardada.</translation>
    </message>
    <message id="fill_all_fields_before_adding_items">
        <source>Fill in the vendor, number and date before adding items.</source>
        <translation>Preencha o fornecedor, o número e a data antes de adicionar artigos.</translation>
    </message>
    <message id="price_book_unavailable">
        <source>The price book is not available.</source>
        <translation>A tabela de preços não está disponível.</translation>
    </message>
    <message id="invoice_not_saved">
        <source>The back office did not take the invoice.</source>
        <translation>O back office não aceitou a fatura.</translation>
    </message>
    <message id="check_failed">
        <source>Could not check for a similar invoice. Try again.</source>
        <translation>Não foi possível verificar se existe uma fatura semelhante. Tente novamente.</translation>
    </message>
    <message id="invoice_action_failed">
        <source>The back office did not take this. Try again.</source>
        <translation>O back office não aceitou. Tente novamente.</translation>
    </message>
    <message id="invoice_item_title">
        <source>Invoice Item</source>
        <translation>Linha da fatura</translation>
    </message>
    <message id="invoice_item_upc">
        <source>UPC</source>
        <translation>UPC</translation>
    </message>
    <message id="invoice_item_name">
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message id="invoice_item_size">
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message id="invoice_item_retail">
        <source>Retail</source>
        <translation>Preço de venda</translation>
    </message>
    <message id="invoice_item_vin">
        <source>Vendor Item Number</source>
        <translation>Referência do fornecedor</translation>
    </message>
    <message id="invoice_item_cases">
        <source>Cases</source>
        <translation>Caixas</translation>
    </message>
    <message id="invoice_item_uic">
        <source>Units in Case</source>
        <translation>Unidades por caixa</translation>
    </message>
    <message id="invoice_item_unit_cost">
        <source>Unit Cost</source>
        <translation>Custo unitário</translation>
    </message>
    <message id="invoice_item_case_cost">
        <source>Case Cost</source>
        <translation>Custo por caixa</translation>
    </message>
    <message id="invoice_item_ext_cost">
        <source>Extended Cost</source>
        <translation>Custo total</translation>
    </message>
    <message id="invoice_item_discount">
        <source>Discount</source>
        <translation>Desconto</translation>
    </message>
    <message id="invoice_item_credit">
        <source>Credit line</source>
        <translation>Linha de crédito</translation>
    </message>
    <message id="invoice_item_uic_invalid">
        <source>Enter a number above 0.</source>
        <translation>Introduza um número superior a 0.</translation>
    </message>
    <message id="invoice_item_cost_invalid">
        <source>Enter a cost of 0 or more.</source>
        <translation>Introduza um custo de 0 ou mais.</translation>
    </message>
    <message id="invoice_item_fix_fields">
        <source>Correct the marked fields.</source>
        <translation>Corrija os campos assinalados.</translation>
    </message>
    <message id="krv_live_title">
        <source>Loss Prevention Cameras</source>
        <translation>Câmaras de prevenção de perdas</translation>
    </message>
    <message id="cameras_not_loaded">
        <source>Could not load the cameras.</source>
        <translation>Não foi possível carregar as câmaras.</translation>
    </message>
    <message id="camera_all">
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message id="camera_pick">
        <source>Pick a camera</source>
        <translation>Escolha uma câmara</translation>
    </message>
    <message id="camera_not_playing">
        <source>This camera is not streaming. Press Restart to try anyway.</source>
        <translation>Esta câmara não está a transmitir. Prima Reiniciar para tentar.</translation>
    </message>
    <message id="clip_not_playable">
        <source>This clip cannot be played.</source>
        <translation>Este clipe não pode ser reproduzido.</translation>
    </message>
    <message id="camera_online">
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message id="camera_offline">
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message id="camera_streaming">
        <source>Streaming</source>
        <translation>A transmitir</translation>
    </message>
    <message id="camera_not_streaming">
        <source>Not streaming</source>
        <translation>Sem transmissão</translation>
    </message>
    <message id="video_play">
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message id="video_pause">
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message id="video_restart">
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message id="video_open_outside">
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message id="krv_promo_call">
        <source>Talk to sales</source>
        <translation>Falar com vendas</translation>
    </message>
</context>
<context>
    <name>CustomerReceipt</name>
    <message id="CustomerReceipt.order_number">
        <source>Order #</source>
        <translation>Pedido n.</translation>
    </message>
    <message id="CustomerReceipt.quantity">
        <source>Qty</source>
        <translation>Qtd.</translation>
    </message>
    <message id="CustomerReceipt.description">
        <source>Description</source>
        <translation>Descricao</translation>
    </message>
    <message id="CustomerReceipt.amount">
        <source>Amount</source>
        <translation>Valor</translation>
    </message>
    <message id="CustomerReceipt.subtotal">
        <source>Subtotal</source>
        <translation>Subtotal</translation>
    </message>
    <message id="CustomerReceipt.tax">
        <source>Tax</source>
        <translation>Imposto</translation>
    </message>
    <message id="CustomerReceipt.earned_points">
        <source>Points earned</source>
        <translation>Pontos ganhos</translation>
    </message>
    <message id="CustomerReceipt.used_points">
        <source>Points used</source>
        <translation>Pontos usados</translation>
    </message>
    <message id="CustomerReceipt.total">
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message id="CustomerReceipt.payment_info">
        <source>Payment information</source>
        <translation>Informacao de pagamento</translation>
    </message>
    <message id="CustomerReceipt.ref">
        <source>Ref:</source>
        <translation>Ref.:</translation>
    </message>
    <message id="CustomerReceipt.card">
        <source>Card:</source>
        <translation>Cartao:</translation>
    </message>
    <message id="CustomerReceipt.act">
        <source>Acct: </source>
        <translation>Conta: </translation>
    </message>
    <message id="CustomerReceipt.exp">
        <source>Exp:</source>
        <translation>Val.:</translation>
    </message>
    <message id="CustomerReceipt.entry">
        <source>Entry:</source>
        <translation>Entrada:</translation>
    </message>
    <message id="CustomerReceipt.trans_type">
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message id="CustomerReceipt.sale">
        <source>SALE</source>
        <translation>VENDA</translation>
    </message>
    <message id="CustomerReceipt.credit_purchase">
        <source>Credit purchase:</source>
        <translation>Compra a credito:</translation>
    </message>
    <message id="CustomerReceipt.remaining_balance">
        <source>Remaining balance:</source>
        <translation>Saldo restante:</translation>
    </message>
    <message id="CustomerReceipt.exchange_uid">
        <source>Host code:</source>
        <translation>Codigo do anfitriao:</translation>
    </message>
</context>
</TS>
